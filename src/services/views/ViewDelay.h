#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// How long a `SequenceViewPresenter` waits before it starts a view on this object.
class ViewDelay final : public Component {
public:
    static void Describe(Fields<ViewDelay>& fields) {
        fields.Data("_showDelay", &ViewDelay::_showDelay).AtLeast(0);
        fields.Data("_hideDelay", &ViewDelay::_hideDelay).AtLeast(0);
    }

    float showDelay() const { return _showDelay; }
    float hideDelay() const { return _hideDelay; }

private:
    float _showDelay = 0;  // seconds
    float _hideDelay = 0;  // seconds
};

}  // namespace minnow
