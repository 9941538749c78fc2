#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/content/DataObject.h"
#include "engine/content/Fields.h"

namespace minnow {

/// The name of an animator parameter, as an asset.
class AnimationParameterConfig final : public DataObject {
public:
    static void Describe(Fields<AnimationParameterConfig>& fields) {
        fields.Data("parameter", &AnimationParameterConfig::parameter);
    }

    std::string parameter;
};

}  // namespace minnow
