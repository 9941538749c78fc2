#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class VirtualCamera;

/// Keeps a virtual camera's subject in the middle of the part of the screen that is open: inside the safe
/// area, below the interface's covers along the top and above those along the bottom. So a threat above the
/// subject is in open water, and a bar that comes in along the top pushes the subject down.
class OpenViewFraming final : public Component {
public:
    static void Describe(Fields<OpenViewFraming>& fields);

    /// Where the subject belongs now, in viewport points.
    static Vector2 OpenMiddle();

private:
    void OnEnable() override;
    void OnLateFrame() override;

    float _settleTime = 0.3f;  // seconds of real time in which the subject goes most of the way to its place
    bool _settled = false;     // the first frame puts it there at once
};

}  // namespace engine
