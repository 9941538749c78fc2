/*
 * Declares the fields of the physics settings and, on load, turns the rules into one mask of
 * touched layers for each layer.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/Fields.h"

namespace engine {

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Data("wallLayer", &PhysicsSettings::_wallLayer).Required();
    fields.Data("rules", &PhysicsSettings::_rules);
}

void PhysicsSettings::Rule::Describe(Fields<Rule>& fields) {
    fields.Data("layer", &Rule::layer).Required();
    fields.Data("touches", &Rule::touches).NotEmpty();
}

void PhysicsSettings::OnLoad() {
    for (const Rule& rule : _rules) {
        for (const Layer other : rule.touches) {
            // A rule for layer 2 that names 5 sets bit 5 in row 2 and bit 2 in row 5.
            _matrix[rule.layer.index] |= other.mask();
            _matrix[other.index] |= rule.layer.mask();
        }
    }
}

}  // namespace engine
