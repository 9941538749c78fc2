/*
 * Enters itself in `Graphics` as the active environment when enabled, and withdraws when disabled.
 */
#include "engine/graphics/Environment.h"

#include "engine/content/Fields.h"
#include "engine/graphics/Graphics.h"

namespace engine {

void Environment::Describe(Fields<Environment>& fields) {
    fields.Data("water", &Environment::_water);
}

void Environment::OnEnable() {
    Graphics::current()._environment = this;
}

void Environment::OnDisable() {
    // Another environment may have been enabled since, and disabling this one must not clear that.
    if (Ref<Environment>& active = Graphics::current()._environment; active == this) {
        active = nullptr;
    }
}

}  // namespace engine
