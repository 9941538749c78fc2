#pragma once

#include <string>

#include "core/signals/TheSignal.h"
#include "engine/scene/Component.h"

namespace minnow {

/// A button whose first label is a price or a caption.
class TextButton final : public Component {
public:
    static void Describe(Fields<TextButton>& fields);

    void SetText(int number) { SetText(std::to_string(number)); }
    void SetText(std::string text);
    /// 0, with a warning, when the label is not a whole number.
    int GetInt() const;

    TheSignal<> onClick;

private:
    void OnEnable() override;
};

}  // namespace minnow
