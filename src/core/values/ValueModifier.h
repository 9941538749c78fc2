#pragma once

#include <string>
#include <type_traits>

#include "core/Engine.h"
#include "core/values/NumericAction.h"
#include "engine/base/Tag.h"

namespace minnow {

/// One step of arithmetic on a float. Copies of a modifier count as that very modifier when it is removed,
/// but the one of a cloned component is a modifier of its own.
class FloatModifier {
public:
    FloatModifier() = default;
    FloatModifier(float valueModifier, NumericAction action)
        : _numericAction(action), _valueModifier(valueModifier) {}

    /// Content writes the action and then the operand: `_speedModifier: Multiply 1.25`.
    void Read(const Reader& reader);

    float value() const { return _valueModifier; }
    NumericAction action() const { return _numericAction; }
    Tag identity() const { return _identity; }
    /// The same step under a new identity.
    FloatModifier Cloned() const;

    float ApplyModifier(float value) const { return Calculate(_numericAction, value, _valueModifier); }
    /// The change as the player reads it: "+25".
    std::string GetString() const { return DeltaToString(_numericAction, _valueModifier); }
    float GetDelta() const { return GetDeltaPercentValue(_numericAction, _valueModifier); }

    /// The same action with operands less than 0.01 apart.
    bool operator==(const FloatModifier& other) const;

private:
    NumericAction _numericAction = NumericAction::None;
    float _valueModifier = 0;
    Tag _identity = Tag::Fresh();
};

/// One step of arithmetic on a whole number. Copies count as that very modifier when it is removed, but the
/// one of a cloned component is a modifier of its own.
class IntModifier {
public:
    IntModifier() = default;
    IntModifier(int valueModifier, NumericAction action)
        : _numericAction(action), _valueModifier(valueModifier) {}
    /// Multiplies by a fraction and drops the remainder.
    explicit IntModifier(float multiplier) : _valueModifier(0), _multiply(true), _multiplier(multiplier) {}

    /// Content writes the action and then the operand: `Add 1`.
    void Read(const Reader& reader);

    int value() const { return _valueModifier; }
    NumericAction action() const { return _numericAction; }
    Tag identity() const { return _identity; }
    /// The same step under a new identity.
    IntModifier Cloned() const;

    int ApplyModifier(int value) const;
    std::string GetString() const { return ConvertToFloat().GetString(); }
    int GetDelta() const;
    FloatModifier ConvertToFloat() const { return {static_cast<float>(_valueModifier), _numericAction}; }

private:
    NumericAction _numericAction = NumericAction::Multiply;
    int _valueModifier = 1;
    bool _multiply = false;
    float _multiplier = 1;
    Tag _identity = Tag::Fresh();
};

/// The modifier that a `ModifiedValue<T>` takes.
template <class T>
using ValueModifier = std::conditional_t<std::is_same_v<T, int>, IntModifier, FloatModifier>;

}  // namespace minnow
