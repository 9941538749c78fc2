#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/content/EnumNames.h"

namespace minnow {

/// What a modifier does to a value with its operand.
enum class NumericAction { None, Add, Multiply, Divide, Sub };

EnumNames<NumericAction> NamesOf(NumericAction);

float Calculate(NumericAction action, float startValue, float modifierValue);
/// Wraps on overflow; dividing by 0 gives 0.
int Calculate(NumericAction action, int startValue, int modifierValue);

/// A factor or divisor as whole percent away from 1 (1.25 reads 25); any other operand as it is.
float GetDeltaPercentValue(NumericAction action, float value);
/// The same as text, with the action's sign in front: "+25", "-3".
std::string DeltaToString(NumericAction action, float value);

}  // namespace minnow
