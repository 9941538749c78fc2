#pragma once

#include "core/modules/IModule.h"
#include "core/values/Blocker.h"
#include "engine/tween/Tween.h"
#include "gameplay/enemies/FishComponent.h"

namespace minnow {

/// Shows an icon over a fish while it chases someone, and for long enough to be seen.
class AngryView final : public FishComponent, public ILocalModule {
public:
    static void Describe(Fields<AngryView>& fields);

    bool isHidden() const { return _isHidden; }

    /// It stays until every sender has let go.
    void Show(Sender sender);
    void Hide(Sender sender);

private:
    void OnEnable() override;
    void OnDisable() override;

    float _minShowTime = 1.25f;  // seconds
    Ref<Object> _model;          // the icon
    bool _isHidden = true;
    Blocker _hideBlocker;
    Tween _minShow;
    Tween _shrink;
};

}  // namespace minnow
