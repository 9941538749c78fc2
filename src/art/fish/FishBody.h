#pragma once

#include "art/fish/FishShape.h"
#include "art/loft/Loft.h"

namespace minnow {

/// The trunk of a fish with its jaws in one pose: where its skin lies, and the loft of that skin and the
/// mouth.
class FishBody {
public:
    FishBody(const FishShape& shape, bool open) : _shape(shape), _open(open) {}

    const FishShape& shape() const { return _shape; }
    bool open() const { return _open; }

    /// The skin at `t` along the body and `angle` round it.
    Vector3 PointAt(float t, float angle) const;
    Vector3 NormalAt(float t, float angle) const;

    void LoftInto(Loft& loft) const;

private:
    enum class Jaw { Upper, Lower };

    float Girth(float t) const;
    Vector3 PointOn(Jaw jaw, float t, float angle) const;
    Vector3 NormalOn(Jaw jaw, float t, float angle) const;
    Vector4 PatternAt(float t, float angle, int column) const;
    std::vector<float> RingPlaces(const Loft& loft) const;
    void LoftShell(Loft& loft, Jaw jaw, const std::vector<float>& rings) const;
    void LoftPalate(Loft& loft, Jaw jaw, const std::vector<float>& rings) const;
    void LoftTongue(Loft& loft) const;
    void LoftTeeth(Loft& loft, Jaw jaw) const;

    const FishShape& _shape;
    bool _open;
};

}  // namespace minnow
