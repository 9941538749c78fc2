/*
 * Plays a sound from the assigned pool whenever the button on the same object is clicked.
 */
#include "services/widgets/ButtonClickSound.h"

#include "engine/ui/Button.h"
#include "services/sounds/SoundPool.h"

namespace minnow {

void ButtonClickSound::Describe(Fields<ButtonClickSound>& fields) {
    fields.Requires<Button>();
    fields.Data("_soundPool", &ButtonClickSound::_soundPool);
}

void ButtonClickSound::OnEnable() {
    // Added at each enabling, so it is scoped with whileEnabled(): a listener left over from
    // before would double the sound.
    GetComponent<Button>()->onClick.AddListener(whileEnabled(), [this] { _soundPool->PlaySound(); });
}

}  // namespace minnow
