#pragma once

#include "engine/content/Fields.h"
#include "services/movement/IHandlerUser.h"
#include "services/movement/MovementHandler.h"

namespace minnow {

/// Hands the scene's one source of steering to whoever asks. An installer binds it for injection.
class InputSystem final : public Component {
public:
    static void Describe(Fields<InputSystem>& fields) { fields.Data("_handler", &InputSystem::_handler); }

    void AddUser(IHandlerUser& user) const { user.SetHandler(*_handler); }

private:
    Ref<MovementHandler> _handler;
};

}  // namespace minnow
