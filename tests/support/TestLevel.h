#pragma once

#include "app/GameRegistry.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "services/messages/IconLabelDataPanel.h"
#include "support/ScriptedStick.h"
#include "support/TestWorld.h"

namespace minnow {

/// The shipped arena on open water, 80 units square, with the player in the middle and facing along z.
/// Bites are never critical, unless a test gives them their chance back.
///
///     TestLevel level{"Sprat: {extends: templates/fishes/sprat, position: [0, 1, 2]}"};
///     level.Steer({0, 1});
///     level.Advance(2);
class TestLevel : public TestWorld {
public:
    /// `objects` is a map of further top objects, and of overrides for the arena's own.
    explicit TestLevel(const std::string& objects = "") : TestWorld(GameRegistry()) {
        registry.Add<ScriptedStick>();
        Load(objects);
    }

    /// Starts over in a new arena, and runs it until everything has started.
    void Load(const std::string& objects = "") {
        AddAsset("templates/test_arena", R"(
extends: templates/levels/arena
children:
  Systems: {components: {ScriptedStick: {_sensitivity: 0.1}, InputSystem: {_handler: .}}}
  Player: {children: {Turn: {rotation: [0, 0, 0]}}}
  Grid: {position: [0, 1, 0], components: {NavigationGrid: {size: [80, 80]}}}
)");
        LoadScene(objects, "templates/test_arena");
        Part<PlayerEatModule>().critModule.chance.SetStartValue(0);
        Step(2);
    }

    PlayerView& player() const { return Get<PlayerView>("Player"); }
    /// One of the player's local modules.
    template <class T>
    T& Part() const {
        return *player().modules().GetModule<T>();
    }

    /// The floating messages on show beneath a part of the interface: "Hud/Back/Damage" has the damage
    /// numbers, "Hud/Back/Messages" the rest.
    std::vector<Ref<IconLabelDataPanel>> Messages(std::string_view where) const {
        return Get(where).GetComponentsInChildren<IconLabelDataPanel>();
    }

    /// Holds the stick there; x is to the right and y up the screen.
    void Steer(Vector2 tilt) { First<ScriptedStick>().tilt = tilt; }
    /// A hit from nobody, which counts as one from an equal.
    bool HitPlayer(float damage) { return player().damageModule().TryDamage(nullptr, damage); }

    /// Something of level 1 that can be bitten and does nothing else; by default right in the player's bite.
    CombatCharacter& AddDummy(float health, Vector3 position = {0, 1, 2}) {
        Object& dummy = Spawn(fmt::format(R"(
layer: Enemy
position: [{}, {}, {}]
components:
  SphereCollider: {{radius: 0.4}}
  CombatCharacter: {{_combatTeam: Enemy, _body: /, _model: /, _damageModule: /, _healthModule: /}}
  HealthModule: {{_maxHealth: {}}}
  DamageModule: {{}}
)",
                                          position.x, position.y, position.z, health));
        return *dummy.GetComponent<CombatCharacter>();
    }
};

}  // namespace minnow
