#include "engine/graphics/WorldView.h"

namespace engine {

void WorldView::AddShadow(Vector3 position, Vector3 right, Vector3 forward, float opacity) {
    const Vector3 flatten{1, 0, 1};
    const Vector3 awayFromSun{0.2f, 0.01f, 0.1f};
    decals.push_back(Decal::Around(DecalKind::Shadow, position * flatten + awayFromSun, right * flatten,
                                   forward * flatten, (water.deep * 0.62f).WithAlpha(0.42f * opacity)));
}

}  // namespace engine
