#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Fades everything on and beneath its object, or keeps touches from it. What is faded out catches none.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Moves `alpha` towards `goal` by the frame's real time, so that a fade goes on while the game is paused
    /// or slowed: `seconds` for a change of `span`, or at once when `seconds` is 0.
    void FadeTowards(float goal, float seconds, float span = 1);
    /// When false, controls beneath still catch touches but do not answer them.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    /// When false, touches pass through to what is behind.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// How opaque the enabled groups on an object and above it draw it, from 0 to 1.
float OpacityOf(const Transform& transform);

}  // namespace engine
