#pragma once

#include <array>
#include <vector>

#include "engine/content/DataObject.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Who touches whom: the asset "Settings/Physics".
class PhysicsSettings final : public DataObject {
public:
    static void Describe(Fields<PhysicsSettings>& fields);

    /// One bit for each layer that `layer` touches.
    std::uint32_t TouchedBy(Layer layer) const { return _matrix[layer.index]; }
    /// The solids of this layer never give way, and the navigation grid leads around them.
    Layer wallLayer() const { return _wallLayer; }

private:
    /// A layer and those it touches. Touching is mutual, so each pair is named once.
    struct Rule {
        static void Describe(Fields<Rule>& fields);

        Layer layer;
        std::vector<Layer> touches;
    };

    void OnLoad() override;

    Layer _wallLayer;
    std::vector<Rule> _rules;
    std::array<std::uint32_t, Layer::kMaxCount> _matrix{};
};

}  // namespace engine
