#pragma once

#include "engine/audio/AudioGroup.h"
#include "engine/content/Fields.h"

namespace engine {

/// The asset "Settings/AudioSettings", which keeps any source from slipping past the player's volumes.
class AudioSettings final : public DataObject {
public:
    static void Describe(Fields<AudioSettings>& fields) {
        fields.Data("defaultGroup", &AudioSettings::defaultGroup);
    }

    Ref<AudioGroup> defaultGroup;  // of each source that names none
};

}  // namespace engine
