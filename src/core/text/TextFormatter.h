#pragma once

#include <string>

/// The ways in which the interface writes numbers.
namespace minnow::TextFormatter {

/// "3/10" as rich text, the second number smaller.
std::string GetCounter(int firstNumber, int secondNumber);
/// "999", "12.3K", "2.5M".
std::string ResourceCountIdleFormat(int amount);
/// Damage as the player sees it: ten times larger, its fraction in steps of 0.15.
std::string GetDamageString(float value);

}  // namespace minnow::TextFormatter
