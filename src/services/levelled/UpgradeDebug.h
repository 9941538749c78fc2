#pragma once

#include "engine/scene/Component.h"
#include "services/levelled/UpgradeModel.h"

namespace minnow {

/// Lets a designer inspect and raise one permanent upgrade.
class UpgradeDebug final : public Component {
public:
    static void Describe(Fields<UpgradeDebug>& fields);

    void PrintData() const;
    void LevelUp() const { model().LevelUp(); }

private:
    UpgradeModel& model() const;

    Ref<Upgrade> _upgrade;
};

}  // namespace minnow
