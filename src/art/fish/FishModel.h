#pragma once

#include "art/fish/FishSpecies.h"
#include "art/fish/Stroke.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {
class Animator;
}

namespace minnow {

/// Shows a fish that faces along its object's z, with its shadow, and makes it swim as the object moves.
///
/// The nearest `Animator` on or above the object adds to its pose through these channels:
/// - `mouth`: how much wider it opens; -1 shuts it
/// - `effort`: the least that it swims, where 1 is flat out; `limp`: 1 stills it
/// - `curl`: bends the tail to the right
/// - `surge`, `rise`: forwards and upwards, in body lengths
/// - `pitch`, `yaw`, `roll`: degrees
/// - `swell`: share by which it grows; `stretch`: share by which it grows longer and thinner
///
/// A flash is the material's _EmissionColor, and stealth its _Fade.
class FishModel final : public MeshRenderer {
public:
    static void Describe(Fields<FishModel>& fields);

    const FishSpecies& species() const { return *_species; }

    void Draw(Viewer& viewer) override;

private:
    void OnCreate() override;

    float Channel(std::string_view name) const;
    /// What the clips and the stroke do to a fish that is 1 long.
    Matrix Gesture(float curl) const;

    Ref<FishSpecies> _species;
    float _lean = 18;  // degrees away from the camera, so that flank and face show
    bool _shadow = true;

    Ref<Animator> _animator;
    Stroke _stroke{0};
};

}  // namespace minnow
