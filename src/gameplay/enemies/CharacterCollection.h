#pragma once

#include <memory>
#include <vector>

#include "gameplay/enemies/CharacterConfig.h"

namespace engine {
class Object;
}  // namespace engine

namespace minnow {

/// The fishes that a level's spawn places draw on: one kind for each fish level.
class CharacterCollection final : public DataObject {
public:
    static void Describe(Fields<CharacterCollection>& fields);

    CharacterCollection();
    ~CharacterCollection() override;

    /// A config for each entry, whose `view` is a template of the entry's level.
    const std::vector<Ref<CharacterConfig>>& characters() const;

    std::string id;

private:
    struct Entry {
        static void Describe(Fields<Entry>& fields);

        int level = 1;
        Ref<CharacterConfig> kind;
    };
    struct Variant;

    std::vector<Entry> _entries;  // `characters` in content
    // Made on first use, which may be a check of whoever refers to this.
    mutable std::vector<std::unique_ptr<Variant>> _variants;
    mutable std::vector<Ref<CharacterConfig>> _characters;
};

}  // namespace minnow
