#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Writes the game's version on the label beside it.
class AppVersionDisplay final : public Component {
public:
    static void Describe(Fields<AppVersionDisplay>& fields);

private:
    void OnCreate() override;

    std::string _prefix = "v";
    std::string _suffix;
};

}  // namespace minnow
