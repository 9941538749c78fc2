/*
 * Feeds the player's scale into the SizeModule beside it as a multiplying modifier, once on
 * enabling and again at each level-up.
 */
#include "gameplay/player/size/PlayerLevelSizeModuleProvider.h"

#include "engine/content/Fields.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "services/modules/SizeModule.h"

namespace minnow {

void PlayerLevelSizeModuleProvider::Describe(Fields<PlayerLevelSizeModuleProvider>& fields) {
    fields.Requires<SizeModule>();
}

void PlayerLevelSizeModuleProvider::OnEnable() {
    ScenePlayer().levelModule().onLevelUp.WhileEnabled(this, &PlayerLevelSizeModuleProvider::Actualize);
    // Levels gained before this was enabled sent their signal unheard, so the present scale is
    // applied straight away.
    Actualize();
}

void PlayerLevelSizeModuleProvider::Actualize() {
    GetComponent<SizeModule>()->size.AddModifier(
        this, FloatModifier(ScenePlayer().scale(), NumericAction::Multiply));
}

}  // namespace minnow
