/*
 * Names, for each kind of user, the concrete container class that it belongs to.
 */
#include "core/modules/IModulesUser.h"

#include "core/modules/MonoModulesContainer.h"
#include "core/modules/SceneModulesContainer.h"

namespace minnow {

const std::type_info& ISceneModulesUser::GetContainerType() const {
    return typeid(SceneModulesContainer);
}

const std::type_info& ILocalContainerUser::GetContainerType() const {
    return typeid(LocalModulesContainer);
}

// The container named here holds character modules, yet `modules()` gives access to local ones.
const std::type_info& ICharacterModulesUser::GetContainerType() const {
    return typeid(CharacterModuleContainer);
}

}  // namespace minnow
