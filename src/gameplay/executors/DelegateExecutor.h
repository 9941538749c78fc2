/*
 * Wraps a callback, and if wanted a second one for the text, so that an effect can be written as a
 * lambda where it is handed out.
 */
#pragma once

#include <functional>

#include "gameplay/executors/IUpgradeExecutor.h"

namespace minnow {

/// An executor made of a callback.
class DelegateExecutor final : public IUpgradeExecutor {
public:
    using DescriptionSetter = std::function<std::string(int multiplier)>;

    explicit DelegateExecutor(std::function<void(Sender)> callback) : _executeCallback(std::move(callback)) {}

    DelegateExecutor& SetBuffGetter(DescriptionSetter getter) {
        _descriptionGetter = std::move(getter);
        return *this;
    }

    // The callback must not be empty, or std::function throws here; only the text getter may be
    // left unset, which gives an empty text.
    void Execute(Sender sender) override { _executeCallback(sender); }
    std::string GetBuffString(int multiplier) const override {
        return _descriptionGetter ? _descriptionGetter(multiplier) : std::string();
    }

private:
    std::function<void(Sender)> _executeCallback;
    DescriptionSetter _descriptionGetter;
};

}  // namespace minnow
