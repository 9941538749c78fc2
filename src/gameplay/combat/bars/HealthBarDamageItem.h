#pragma once

#include <string>

#include "core/pools/IPool.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace minnow {

/// One pooled number of a `HealthBarDamageView`.
class HealthBarDamageItem final : public Component, public IPoolItem<HealthBarDamageItem> {
public:
    static void Describe(Fields<HealthBarDamageItem>& fields);

    Text& text() const { return *_text; }
    CanvasGroup& canvasGroup() const;

private:
    Ref<Text> _text;
};

}  // namespace minnow
