#pragma once

#include "core/Engine.h"
#include "engine/content/EnumNames.h"

namespace minnow {

/// A relation between two numbers, chosen in content.
enum class Comparison { Greater, GreaterEqual, Less, LessEqual, Equal, NotEqual };

EnumNames<Comparison> NamesOf(Comparison);

/// Whether the first number stands in that relation to the second. Equality is exact.
bool Compare(Comparison comparison, float number1, float number2);
bool Compare(Comparison comparison, int number1, int number2);
bool Compare(float number1, float number2, Comparison comparison);

}  // namespace minnow
