#pragma once

#include <any>
#include <string>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// A component that content can name as the source of a value, whatever its type.
class ValueProviderBase : public Component {
public:
    virtual std::any valueRaw() const = 0;
};

/// The source of a `T`.
template <class T>
class ValueProvider : public ValueProviderBase {
public:
    virtual T value() const = 0;
    std::any valueRaw() const final { return value(); }
};

class IntValueProvider : public ValueProvider<int> {};
class FloatValueProvider : public ValueProvider<float> {};
class StringValueProvider : public ValueProvider<std::string> {};

/// Provides the transform that content names.
class TransformProvider final : public ValueProvider<Ref<Transform>> {
public:
    static void Describe(Fields<TransformProvider>& fields) {
        fields.Data("_transform", &TransformProvider::_transform);
    }

    Ref<Transform> value() const override { return _transform; }

private:
    Ref<Transform> _transform;
};

/// The provider's value; zero or empty when there is no provider.
template <std::derived_from<ValueProviderBase> Provider>
auto ValueOf(const Ref<Provider>& provider) -> decltype(provider->value()) {
    if (!provider) {
        return {};
    }
    return provider->value();
}

}  // namespace minnow
