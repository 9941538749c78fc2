#include "flow/tutorial/LevelTutorial.h"

#include "engine/scene/RunScoped.h"

namespace minnow {

TheSaveProperty<bool>& LevelTutorial::completed() {
    struct Saved {
        TheSaveProperty<bool> flag{"LevelTutorial_Completed", SavePaths::gameDefaultFile, false};
    };
    return RunScoped<Saved>().flag;
}

void LevelTutorial::MarkCompleted() {
    if (!completed().value()) {
        completed().setValue(true);
    }
}

}  // namespace minnow
