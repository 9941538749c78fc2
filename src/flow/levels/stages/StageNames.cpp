/*
 * Looks up a stage's name and color for display.
 */
#include "flow/levels/stages/StageNames.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace minnow {

void StageNames::StageName::Describe(Fields<StageName>& fields) {
    fields.Data("name", &StageName::name).NotEmpty();
    fields.Data("color", &StageName::color);
}

void StageNames::Describe(Fields<StageNames>& fields) {
    fields.Data("names", &StageNames::names).NotEmpty();
}

const StageNames::StageName& StageNames::At(int index) const {
    // With three names, index 5 gives entry 2 and index -1 gives entry 0. The list must not be
    // empty, as the upper bound would then fall below the lower.
    return names[std::clamp(index, 0, static_cast<int>(names.size()) - 1)];
}

}  // namespace minnow
