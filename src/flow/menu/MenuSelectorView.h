#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace minnow {

class MenuSelectorTab;

/// The raised highlight that slides to the selected tab, and wears its icon and title.
class MenuSelectorView final : public Component {
public:
    static void Describe(Fields<MenuSelectorView>& fields);

    void Select(const MenuSelectorTab& tab);

private:
    Ref<Image> _icon;
    Ref<Text> _title;

    Tween _moveTween;
};

}  // namespace minnow
