/*
 * Defines the teams and pairs each with its name.
 */
#pragma once

#include "core/Engine.h"
#include "engine/content/EnumNames.h"

namespace minnow {

enum class CombatTeam { Ally, Enemy, Neutral };

// A new team needs its pair here too.
inline EnumNames<CombatTeam> NamesOf(CombatTeam) {
    return {{"Ally", CombatTeam::Ally}, {"Enemy", CombatTeam::Enemy}, {"Neutral", CombatTeam::Neutral}};
}

}  // namespace minnow
