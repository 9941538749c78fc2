/*
 * Reads modifiers from content and applies them, with one parser for the float and the int kind.
 * Besides action and operand a modifier carries an identity tag: plain copies keep it, Cloned
 * draws a fresh one, and comparing two float modifiers ignores it.
 */
#include "core/values/ValueModifier.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/maths/NumberExtensions.h"
#include "engine/content/Reader.h"

namespace minnow {
namespace {

template <class Number>
bool Parse(std::string_view text, NumericAction& action, Number& operand) {
    const auto actions = NamesOf(action);
    const std::size_t space = text.find(' ');
    const auto name = std::ranges::find(actions.names, text.substr(0, space));
    // Without a space the whole text was taken as the name. It has to be refused here, before
    // space + 1 is used as an offset.
    if (space == std::string_view::npos || name == actions.names.end()) {
        return false;
    }
    action = static_cast<NumericAction>(actions.values[name - actions.names.begin()]);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + space + 1, end, operand);
    // The number must reach the end of the text, so "Add 5x" fails, and so does "Add 1.5" for an
    // int. The float parser accepts "inf" and "nan", which the last test refuses.
    return error == std::errc() && stop == end && std::isfinite(operand);
}

template <class Number>
void ReadModifier(const Reader& reader, NumericAction& action, Number& operand) {
    std::string text;
    if (!reader.isScalar() || !reader.Read(text) || !Parse(text, action, operand)) {
        reader.Expected("Add, Sub, Multiply or Divide and then a number, such as \"Multiply 2\"");
    }
}

}  // namespace

void FloatModifier::Read(const Reader& reader) {
    ReadModifier(reader, _numericAction, _valueModifier);
}

FloatModifier FloatModifier::Cloned() const {
    FloatModifier copy = *this;
    copy._identity = Tag::Fresh();
    return copy;
}

bool FloatModifier::operator==(const FloatModifier& other) const {
    // Closeness does not carry over: 1 equals 1.008 and 1.008 equals 1.016, yet 1 and 1.016
    // differ.
    return _numericAction == other._numericAction && std::abs(_valueModifier - other._valueModifier) < 0.01f;
}

void IntModifier::Read(const Reader& reader) {
    ReadModifier(reader, _numericAction, _valueModifier);
}

IntModifier IntModifier::Cloned() const {
    IntModifier copy = *this;
    copy._identity = Tag::Fresh();
    return copy;
}

int IntModifier::ApplyModifier(int value) const {
    // The fraction form bypasses the action: a multiplier of 0.5 turns 7 into 3.
    return _multiply ? ToInt(_multiplier * static_cast<float>(value))
                     : Calculate(_numericAction, value, _valueModifier);
}

int IntModifier::GetDelta() const {
    return ToInt(ConvertToFloat().GetDelta());
}

}  // namespace minnow
