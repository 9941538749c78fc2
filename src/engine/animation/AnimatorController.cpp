/*
 * Reads a controller's parameters and clips from content, and checks that the names by which clips
 * refer to a parameter or to other clips exist.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"

namespace engine {

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Data("parameters", &AnimatorController::_parameters);
    fields.Data("clips", &AnimatorController::_clips);
    fields.Check(&AnimatorController::FindLooseEnd);
}

// Answers with the first problem only, in order of clip name, as std::map is sorted.
// Animator::Prepare relies on each clip having its parameter.
std::string AnimatorController::FindLooseEnd(const AnimatorController& controller) {
    for (const auto& [name, clip] : controller._clips) {
        if (!controller._parameters.contains(clip.parameter)) {
            return fmt::format("clip '{}' is played by '{}', which is not among the parameters", name,
                               clip.parameter);
        }
        for (const std::string& stopped : clip.stops) {
            if (!controller._clips.contains(stopped)) {
                return fmt::format("clip '{}' stops '{}', which is not among the clips", name, stopped);
            }
        }
    }
    return {};
}

}  // namespace engine
