#pragma once

#include <functional>
#include <memory>

namespace engine {

class Host;
class World;

/// Makes the world of a run, started, on the host that it is given.
using WorldMaker = std::function<std::unique_ptr<World>(Host&)>;

/// Whether the saves hold what a player would miss if they were lost, such as a level won. Asked of the
/// running world, after a store.
using ProgressCheck = std::function<bool()>;

/// Opens the host that this program is built for, and plays on it the world that `start` makes. On a desk
/// that lasts until the player quits; in a browser the page runs the frames, and this returns at once. The
/// saves and the log are kept in a folder of the user's named `folder`. Returns the program's exit status,
/// after logging what went wrong, if anything did. Where the saves can be cleared to make room, as in a
/// browser, they are kept for good once `holdsProgress`.
int Play(const char* title, const char* folder, const WorldMaker& start,
         const ProgressCheck& holdsProgress = {});

}  // namespace engine
