#pragma once

#include "core/modules/IModule.h"
#include "engine/scene/Transform.h"

namespace minnow {

/// The three nested roots of the player's model, so that growth, punches and jumps do not undo each other.
class ViewModelsContainer final : public Component, public ILocalModule {
public:
    static void Describe(Fields<ViewModelsContainer>& fields);

    /// Grows with the level.
    Transform& permanentChangesRoot() const { return *_permanentChangesRoot; }
    /// Takes the punches.
    Transform& fxRoot() const { return *_fxRoot; }
    /// Turns in a jump.
    Transform& rotateRoot() const { return *_rotateRoot; }

private:
    Ref<Transform> _permanentChangesRoot;
    Ref<Transform> _fxRoot;
    Ref<Transform> _rotateRoot;
};

}  // namespace minnow
