#pragma once

#include "core/Engine.h"
#include "core/time/TimeProgressData.h"
#include "engine/graphics/shapes/Disc.h"
#include "engine/tween/Tween.h"

namespace minnow {

class AttackChargeArea;
class PunchConfig;

/// Draws the charge as a disc that grows to fill the bite's ring.
class AttackChargeView final : public Component {
public:
    static void Describe(Fields<AttackChargeView>& fields);

private:
    void OnEnable() override;
    void OnProgressChange(TimeProgressData charge);
    void OnChargeStart();
    void OnChangeEnd();
    /// Ends whatever else the view was playing.
    void TintElements(Color color);

    Ref<AttackChargeArea> _attackChargeArea;
    Ref<PunchConfig> _punchConfig;
    Ref<Disc> _progressDisc;
    float _progressRadius = 1.5f;  // at a full charge
    std::vector<Ref<VectorShape>> _elements;
    Color _defaultColor;
    Color _chargeColor;

    Tween _shrink;
};

}  // namespace minnow
