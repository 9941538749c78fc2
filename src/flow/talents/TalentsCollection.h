#pragma once

#include "flow/talents/TalentConfig.h"

namespace minnow {

/// Every talent of the game, in the order of their cards.
class TalentsCollection final : public DataObject {
public:
    static void Describe(Fields<TalentsCollection>& fields);

    std::vector<Ref<TalentConfig>> configs;

private:
    bool HasDistinctIds() const;
};

}  // namespace minnow
