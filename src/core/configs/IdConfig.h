#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/content/DataObject.h"
#include "engine/content/Fields.h"

namespace minnow {

/// A name that several pieces of content can share without spelling it out.
class IdConfig final : public DataObject {
public:
    static void Describe(Fields<IdConfig>& fields) { fields.Data("id", &IdConfig::id).NotEmpty(); }

    std::string id;
};

}  // namespace minnow
