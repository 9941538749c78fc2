/*
 * Wraps a button and the text beneath it: clicks are passed on through the component's own
 * onClick, and the label can be set or read back as a number.
 */
#include "services/widgets/TextButton.h"

#include <charconv>
#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace minnow {

void TextButton::Describe(Fields<TextButton>& fields) {
    fields.Requires<Button>();
}

void TextButton::OnEnable() {
    GetComponent<Button>()->onClick.AddListener(whileEnabled(), [this] { onClick.Dispatch(); });
}

void TextButton::SetText(std::string text) {
    // The search takes in inactive children; without a label the call does nothing.
    if (const Ref<Text> label = GetComponentInChildren<Text>(true)) {
        label->setText(std::move(text));
    }
}

int TextButton::GetInt() const {
    if (const Ref<Text> label = GetComponentInChildren<Text>(true)) {
        const std::string& text = label->text();
        const char* end = text.data() + text.size();
        int number = 0;
        // The whole label has to be a number that fits an int: "-7" gives -7, while "12a", " 12",
        // "+5" and an empty label fall through to the warning and 0.
        if (const auto [stop, error] = std::from_chars(text.data(), end, number);
            error == std::errc() && stop == end) {
            return number;
        }
    }
    LogWarning("{}: Cant parse text to int", location());
    return 0;
}

}  // namespace minnow
