#pragma once

#include "core/Engine.h"
#include "engine/content/DataObject.h"

namespace minnow {

/// The base of the data objects that describe a tween.
class TweenConfig : public DataObject {
public:
    static void Describe(Fields<TweenConfig>& fields);

    float duration = 0;  // seconds
};

}  // namespace minnow
