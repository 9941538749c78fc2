#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

struct Lens;
class VirtualCamera;

/// Keeps a virtual camera's subject in the part of the screen that is open: inside the safe area, below the
/// interface's covers along the top and above those along the bottom. So a threat above the subject is in
/// open water, and a bar that comes in along the top pushes the subject down. A subject on the move stands
/// back from the middle against its way, so that more of the open part lies ahead of it, and whatever is
/// `FramedAlong` near it is kept in the open too, as far as the subject's own place allows.
class OpenViewFraming final : public Component {
public:
    static void Describe(Fields<OpenViewFraming>& fields);

    /// The open part of the screen now, in pixels from the bottom left.
    static Rect OpenArea();
    /// Where a subject that stays put belongs now, in viewport points.
    static Vector2 OpenMiddle();

private:
    void OnEnable() override;
    void OnLateFrame() override;
    /// How far off the open part's middle a subject there belongs while it swims so, in viewport points.
    Vector2 LeadFor(const Lens& lens, Vector3 place, Vector3 velocity) const;
    /// The place nearest to `wanted`, in viewport points, where the subject and as many as can of those
    /// framed along with it are in the open. With `alone`, the subject's own place only.
    Vector2 Placed(const VirtualCamera& camera, const Lens& lens, Vector2 wanted, bool alone) const;

    float _settleTime = 0.3f;  // seconds of real time in which the subject goes most of the way to its place
    float _radius = 1.2f;      // world units about the subject that stay in the open
    float _lead = 0.35f;       // share of the open part's half size by which a subject at speed stands back
    float _leadDown = 1;       // share of the lead taken along a way down the screen, where it stands high
    float _leadAcross = 1;     // share of the lead taken along a way across the screen
    float _fullLeadSpeed = 4;  // world units a second at which the whole lead is taken
    float _leadTime = 0.6f;    // seconds of game time in which the lead follows most of a change of way

    bool _settled = false;              // the first frame puts it there at once
    Rect _open;                         // viewport points, gliding after the covers
    Vector2 _leadNow;                   // off the open part's middle, in viewport points
    Vector2 _leadRate;                  // viewport points a second
    std::optional<Vector3> _lastPlace;  // of the subject, a frame ago
};

}  // namespace engine
