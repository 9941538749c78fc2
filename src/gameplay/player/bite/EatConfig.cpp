/*
 * Maps the bite and swallow settings to their content keys, with zero as the lower bound of each
 * delay, the cooldown and the shrink time. EatAnimation reads the delays and punches from here.
 */
#include "gameplay/player/bite/EatConfig.h"

#include "engine/content/Fields.h"

namespace minnow {

void EatConfig::Describe(Fields<EatConfig>& fields) {
    fields.Data("attackCooldown", &EatConfig::attackCooldown).AtLeast(0);
    fields.Data("messageDelta", &EatConfig::messageDelta);
    fields.Data("onFailAttackDelay", &EatConfig::onFailAttackDelay).AtLeast(0);
    fields.Data("failAttackPunch", &EatConfig::failAttackPunch);
    fields.Data("failAttackMessage", &EatConfig::failAttackMessage);
    fields.Data("nextAttackDelay", &EatConfig::nextAttackDelay).AtLeast(0);
    fields.Data("damagePunchConfig", &EatConfig::damagePunchConfig);
    fields.Data("playerEatBuff", &EatConfig::playerEatBuff);
    // The swallow runs through these in order: start delay, pull to the mouth, punch, eat delay
    // and shrink.
    fields.Data("startEatDelay", &EatConfig::startEatDelay).AtLeast(0);
    fields.Data("moveToMouthConfig", &EatConfig::moveToMouthConfig);
    fields.Data("eatPunchConfig", &EatConfig::eatPunchConfig);
    fields.Data("eatDelay", &EatConfig::eatDelay).AtLeast(0);
    fields.Data("eatingScaleDownDuration", &EatConfig::eatingScaleDownDuration).AtLeast(0);
}

}  // namespace minnow
