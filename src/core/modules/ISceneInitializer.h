#pragma once

namespace minnow {

/// When a scene initializer runs, lower first.
enum class InitializeOrder {
    Init = -100,
    PreAwake = -10,
    Awake = -5,
    PreDefault = -1,
    Default = 0,
    PostDefault = 1,
    Late = 2,
    CompleteInit = 5,
};

/// A component that the scene container starts once all modules are in place, even on an inactive object.
/// That is before the component's own `OnCreate`.
class ISceneInitializer {
public:
    virtual InitializeOrder order() const = 0;
    virtual void Initialize() = 0;

protected:
    ~ISceneInitializer() = default;
};

}  // namespace minnow
