#pragma once

#include "core/signals/TheSignal.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace minnow {

/// A label that counts its way to each new number.
class TextCounter final : public Component {
public:
    static void Describe(Fields<TextCounter>& fields);

    void SetCount(int count);

    TheSignal<> onChangeStarted;
    TheSignal<> onChangeCompleted;

private:
    void OnCreate() override { ShowCount(_startAmount); }
    void ShowCount(int count);

    Ref<Text> _targetText;
    int _startAmount = 0;
    float _animationDuration = 0;  // seconds
    int _count = 0;                // as shown
};

}  // namespace minnow
