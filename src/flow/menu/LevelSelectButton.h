#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Makes a button start the selected level.
class LevelSelectButton final : public Component {
public:
    static void Describe(Fields<LevelSelectButton>& fields);

private:
    void OnEnable() override;
    static void Play();
};

}  // namespace minnow
