#pragma once

#include "services/views/IView.h"

namespace engine {
class Telegraph;
}  // namespace engine

namespace minnow {

class ITimeProgressChanger;

/// Shows the warning shape on its object, and fills it in the time that is left to get out of it.
class TelegraphView final : public IView {
public:
    static void Describe(Fields<TelegraphView>& fields);

    Tween Show() override;
    Tween Hide() override;

private:
    void OnEnable() override;
    Telegraph& shape() const;

    Ref<ITimeProgressChanger> _timer;  // a wind-up to follow, which the stage may shorten
    float _fillDuration = 0;           // seconds, without a `_timer`
    bool _showOnEnable = false;        // for a shape that comes and goes with its object
};

}  // namespace minnow
