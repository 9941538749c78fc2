/*
 * Runs a list of executors as if they were one, in the order in which content lists them.
 */
#pragma once

#include "gameplay/executors/SelectableUpgradeExecutor.h"

namespace minnow {

/// Several effects on one card.
class CompositeUpgradeExecutor final : public SelectableUpgradeExecutor {
public:
    static void Describe(Fields<CompositeUpgradeExecutor>& fields) {
        fields.Data("_executors", &CompositeUpgradeExecutor::_executors);
    }

    void Execute(Sender sender) override {
        for (const Ref<SelectableUpgradeExecutor>& executor : _executors) {
            // The parts share one sender, so whatever they file under it has the same source.
            executor->Execute(sender);
        }
    }
    std::string GetBuffString(int) const override { return {}; }

private:
    std::vector<Ref<SelectableUpgradeExecutor>> _executors;
};

}  // namespace minnow
