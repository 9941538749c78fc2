#pragma once

#include "app/Process.h"
#include "engine/base/Math.h"

namespace engine {

/// An X server with no monitor, whose mouse, keys and pixels are the test's.
class VirtualDisplay {
public:
    static inline const Vector2Int kSize{360, 640};

    VirtualDisplay();

    /// "DISPLAY=:n", for a program that is to appear here.
    const std::string& variable() const { return _variable; }

    /// Runs xdotool with these words. Throws when it fails.
    void Do(const std::string& commands) const;
    /// The middle of all pixels of one colour, from the top left; nothing when there is none.
    std::optional<Vector2> Find(std::uint32_t rgb) const;

private:
    TemporaryFolder _folder;
    Process _server;
    std::string _variable;
};

}  // namespace engine
