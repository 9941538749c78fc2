/*
 * Ties the three content fields of a timed modifier to their members, with a lower bound of 0 on
 * the duration.
 */
#include "core/values/ValueBuffData.h"

#include "engine/content/Fields.h"

namespace minnow {

void ValueBuffData::Describe(Fields<ValueBuffData>& fields) {
    fields.Data("value", &ValueBuffData::value);
    fields.Data("action", &ValueBuffData::action);
    fields.Data("duration", &ValueBuffData::duration).AtLeast(0);
}

}  // namespace minnow
