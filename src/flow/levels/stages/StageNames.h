#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/base/Color.h"
#include "engine/content/DataObject.h"

namespace minnow {

/// What the menu calls each stage. A stage beyond the list goes by the last entry.
class StageNames final : public DataObject {
public:
    struct StageName {
        static void Describe(Fields<StageName>& fields);

        std::string name;
        Color color;
    };

    static void Describe(Fields<StageNames>& fields);

    const std::string& GetStageName(int index) const { return At(index).name; }
    Color GetStageColor(int index) const { return At(index).color; }

    std::vector<StageName> names;

private:
    const StageName& At(int index) const;
};

}  // namespace minnow
