#pragma once

#include <vector>

#include "services/levelled/Upgrade.h"

namespace minnow {

/// Contributes upgrades to a collection by a rule of its own.
class UpgradesSubCollection : public DataObject {
public:
    virtual std::vector<Ref<Upgrade>> GetUpgrades() const = 0;
};

/// All the permanent upgrades there are.
class UpgradesCollection final : public DataObject {
public:
    static void Describe(Fields<UpgradesCollection>& fields);

    /// Its own, then those of each sub-collection.
    std::vector<Ref<Upgrade>> upgrades() const;

private:
    std::vector<Ref<Upgrade>> _upgrades;
    std::vector<Ref<UpgradesSubCollection>> _subCollections;
};

}  // namespace minnow
