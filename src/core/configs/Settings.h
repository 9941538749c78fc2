#pragma once

#include "core/Engine.h"
#include "engine/base/TypeName.h"
#include "engine/content/Assets.h"
#include "engine/scene/RunScoped.h"

namespace minnow {

namespace CorePaths {
inline constexpr const char* ResourcesSettingsFolder = "Settings";
}

/// The base of a data object `T` that code finds by its class alone, as the asset "Settings/T".
template <class T>
class Settings : public DataObject {
public:
    /// Empty while there is no such asset.
    static Ref<T> data() {
        struct Cache {
            Ref<T> cached;
        };
        Ref<T>& cached = RunScoped<Cache>().cached;
        if (!cached) {
            cached = Assets::current().Find<T>(CorePaths::ResourcesSettingsFolder + ('/' + TypeName<T>()));
        }
        return cached;
    }
};

}  // namespace minnow
