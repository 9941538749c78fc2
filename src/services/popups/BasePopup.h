#pragma once

#include <string>

#include "core/modules/IModulesUser.h"
#include "core/modules/ISceneInitializer.h"
#include "core/values/Blocker.h"

namespace engine {
class CanvasGroup;
class Sequence;
}  // namespace engine

namespace minnow {

class PopupStorage;

/// A modal panel that fades and punches in, fades out, and announces each phase.
/// The newer of a show and a hide abandons the older, whose completion is then never announced.
class BasePopup : public Component, public ISceneModulesUser, public ISceneInitializer {
public:
    static void Describe(Fields<BasePopup>& fields);

    /// What the storage knows it by.
    virtual std::string id() const = 0;
    /// Changes as a transition starts, not as it ends.
    bool isHidden() const { return _isHidden; }
    /// Empty, with an error in the log, when the scene has none.
    Ref<PopupStorage> popupStorage() const;

    InitializeOrder order() const override { return InitializeOrder::Init; }
    /// Registers and hides the popup. Another popup on the same object hands over its parts and is destroyed.
    void Initialize() override;

    /// Both kill the tweens that are tagged with the popup.
    virtual void Show();
    virtual void Hide();
    /// Puts the content on screen at once. The popup still counts as hidden.
    void ShowInternal();
    /// Hides at once, whatever blocks it, and abandons a running transition.
    void ForceHide();

    bool isIndependentTweensUpdate = false;  // transitions run in real time
    Blocker showBlocker;                     // vetoes `Show`, but hides nothing
    Blocker hideBlocker;                     // vetoes `Hide`
    TheSignal<> showStarted;                 // just before the content is switched on
    TheSignal<> showCompleted;
    TheSignal<> hideStarted;
    TheSignal<> hideCompleted;  // just before the content is switched off

protected:
    virtual void InitPrepare() {}
    virtual void OnShowStart() {}
    virtual void OnShowComplete() {}
    virtual void OnHideStart() {}
    virtual void OnHideComplete() {}

private:
    Sequence StartTransition();
    void SetVisibleAtOnce(bool visible);
    void CompleteShow();
    void CompleteHide();
    void ReportHidden();

    Ref<Object> _content;
    Ref<CanvasGroup> _overlay;  // dims what is behind
    Ref<CanvasGroup> _graphic;  // the panel itself
    bool _punchZoom = true;
    bool _isHidden = true;
};

/// A popup that goes by the name of its class.
class TypePopup : public BasePopup {
public:
    std::string id() const override { return classInfo().name; }
};

/// A popup with no code of its own, which goes by the id that content gives it.
class DefaultPopup final : public BasePopup {
public:
    static void Describe(Fields<DefaultPopup>& fields);

    std::string id() const override { return _id; }

private:
    std::string _id;
};

}  // namespace minnow
