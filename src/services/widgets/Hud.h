#pragma once

#include <vector>

#include "core/values/Blocker.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace minnow {

class HudItem;

/// Fades the heads-up display out for as long as any sender wants it out of the way.
class Hud final : public Component {
public:
    bool isHide() const { return _showBlocker.isBlocked(); }

    void Add(HudItem& item);
    void Hide(Sender sender);
    void Show(Sender sender);

private:
    void FadeItems(float alpha);

    std::vector<Ref<HudItem>> _items;
    Blocker _showBlocker;
};

/// A part of the heads-up display, which fades with the injected `Hud`.
class HudItem final : public Component {
public:
    static void Describe(Fields<HudItem>& fields);

    CanvasGroup& canvasGroup() const;

private:
    void OnInject() { _hud->Add(*this); }

    Ref<Hud> _hud;
};

}  // namespace minnow
