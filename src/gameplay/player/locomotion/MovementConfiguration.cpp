/*
 * Binds the base movement values to content and sets their lower bounds.
 */
#include "gameplay/player/locomotion/MovementConfiguration.h"

#include "engine/content/Fields.h"

namespace minnow {

void MovementConfiguration::Describe(Fields<MovementConfiguration>& fields) {
    fields.Data("movementSpeed", &MovementConfiguration::movementSpeed).AtLeast(0);
    fields.Data("maxMoveSpeed", &MovementConfiguration::maxMoveSpeed).AtLeast(0);
    // The member's default of 0 lies outside this bound, so content has to supply a value.
    fields.Data("angularSpeed", &MovementConfiguration::angularSpeed).Above(0);
}

}  // namespace minnow
