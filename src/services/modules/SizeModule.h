#pragma once

#include "core/values/ModifiedValue.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Keeps a target at its first size, changed by the modifiers of `size`. Disabled, it catches up later.
class SizeModule : public Component {
public:
    ModifiedValue<float> size;  // only its modifiers count

protected:
    void OnCreate() override { InitStartSize(); }
    void OnEnable() override;

    /// Remembers the target's size as it is.
    virtual void InitStartSize() = 0;
    /// Sets the target's size to `size.Calculate` of the remembered one.
    virtual void UpdateSize() = 0;
};

}  // namespace minnow
