/*
 * Turns a relation picked in content into a test on two numbers. The int overload and the one that
 * takes the relation last both end in the float switch.
 */
#include "core/values/Comparison.h"

namespace minnow {

EnumNames<Comparison> NamesOf(Comparison) {
    using enum Comparison;
    return {{"Greater", Greater}, {"GreaterEqual", GreaterEqual}, {"Less", Less}, {"LessEqual", LessEqual},
            {"Equal", Equal},     {"NotEqual", NotEqual}};
}

bool Compare(Comparison comparison, float number1, float number2) {
    // If either number is NaN, NotEqual holds and the other five relations do not.
    switch (comparison) {
        case Comparison::Greater: return number1 > number2;
        case Comparison::GreaterEqual: return number1 >= number2;
        case Comparison::Less: return number1 < number2;
        case Comparison::LessEqual: return number1 <= number2;
        case Comparison::Equal: return number1 == number2;
        case Comparison::NotEqual: return number1 != number2;
    }
    // Reached just by a value outside the enum.
    return false;
}

bool Compare(Comparison comparison, int number1, int number2) {
    // Float holds whole numbers exactly up to 16777216 either side of zero.
    return Compare(comparison, static_cast<float>(number1), static_cast<float>(number2));
}

bool Compare(float number1, float number2, Comparison comparison) {
    return Compare(comparison, number1, number2);
}

}  // namespace minnow
