#pragma once

#include "services/ServicesWorld.h"
#include "services/currencies/CurrencyDisplay.h"

namespace minnow {

/// Has the objects "counter" and "flight" to extend, which lack only the components of a currency.
class CurrencyWorld : public ServicesWorld {
public:
    CurrencyWorld() {
        AddAsset("counter", R"(
components:
  RectTransform: {position: [300, 800]}
  Canvas: {}
  CanvasGroup: {}
  Text: {}
  Pulser: {_zoomDelta: 0.1, _zoomOutSpeed: 1, _maxScale: 1.5}
children: {Icon: {components: {RectTransform: {position: [-50, 0]}}}}
)");
        AddAsset("flight", R"(
components:
  RectTransform: {}
  CanvasAnimateItemPool: {_pool: {_template: Item, _parent: /}}
children: {Item: {components: {RectTransform: {}, CanvasGroup: {}, CanvasAnimateItem: {}}}}
)");
    }

    /// The fields of a fly-in beside a "flight": items pop up in 0.2 s and fly for 0.75 s.
    static std::string FlyIn(int maxItems) {
        return fmt::format(
            "{{_pool: ., _spawnConfig: {{class: FlyInSpawnConfig, maxViewsCount: {}, spawnZoomDuration: "
            "0.2}},"
            " _moveOffsetConfig: {{class: SmoothOffsetConfig, curve: [[0, 0], [0.5, 1], [1, 0]], power: 40,"
            " axis: [1, 0, 0]}}, _scaleOffsetConfig: {{class: SmoothOffsetConfig}}}}",
            maxItems);
    }

    template <class T>
    T& Resolve() const {
        return *Scenes::current().container().Resolve<T>();
    }
};

}  // namespace minnow
