/*
 * Finds sprites by name, as SVG files or as data objects, for code through Load and for content
 * through Read.
 */
#include "engine/ui/images/Sprite.h"

#include "engine/content/Assets.h"
#include "engine/scene/RunScoped.h"
#include "engine/ui/paint/SvgSprite.h"

namespace engine {
namespace {

/// The SVG files of the content folder, each read once for the run.
class SvgLibrary {
public:
    /// Null when there is no such file.
    Sprite* Find(const std::string& name) {
        if (const auto known = _sprites.find(name); known != _sprites.end()) {
            return &known->second;
        }
        const std::filesystem::path file = Assets::current().folder() / (name + ".svg");
        // Map entries stay where they are as others are added, so the pointers handed out remain
        // valid. A missing file is not remembered and is looked for again next time.
        return is_regular_file(file) ? &_sprites.try_emplace(name, name, file).first->second : nullptr;
    }

private:
    std::map<std::string, SvgSprite> _sprites;
};

}  // namespace

Sprite& Sprite::Load(const std::string& name) {
    Sprite* svg = RunScoped<SvgLibrary>().Find(name);
    return svg ? *svg : Assets::current().Load<Sprite>(name);
}

template <>
void Coding<Ref<Sprite>>::Read(const Reader& reader, Ref<Sprite>& ref) {
    std::string name;
    // Here an existing asset wins over an SVG file of the same name, while Load tries the SVG
    // first.
    if (!reader.isScalar() || reader.isNull() || !reader.Read(name) || Assets::current().Exists(name)) {
        ref = static_cast<Sprite*>(reader.ReadReference(QueryFor<Sprite>(), true));
    } else if (reader.ReadFileName(name, ".svg")) {
        try {
            ref = Sprite::Load(name);
        } catch (const ContentError& error) {
            reader.Fail(error.errors().front());
        }
    }
}

}  // namespace engine
