/*
 * Finds the key for a page's key code by walking a short fixed table. The comparison is exact and
 * case-sensitive, and a code that is not in the table gives nullopt.
 */
#include "platform/browser/PageKeys.h"

#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Key> kKeysByCode[] = {
    {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down}, {"KeyA", Key::A},           {"KeyD", Key::D},
    {"KeyW", Key::W},         {"KeyS", Key::S},           {"Space", Key::Space},
};

}  // namespace

std::optional<Key> KeyAtCode(std::string_view code) {
    for (const auto& [name, key] : kKeysByCode) {
        if (code == name) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace engine
