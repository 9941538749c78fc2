#pragma once

#include <string_view>

namespace minnow {

/// Well-known scene names. The game itself goes by its `SceneConfig`s.
struct SceneNames {
    static constexpr std::string_view gameScene = "GameScene";
    static constexpr std::string_view tutorialScene = "TutorialScene";
    static constexpr std::string_view loadingScene = "Loading";
    static constexpr std::string_view comingSoonScene = "ComingSoonScene";
    static constexpr std::string_view mapScene = "Map";
};

}  // namespace minnow
