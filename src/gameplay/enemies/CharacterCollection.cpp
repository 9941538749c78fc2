#include "gameplay/enemies/CharacterCollection.h"

#include "gameplay/enemies/CharacterView.h"

namespace minnow {

/// A kind of fish at one level.
struct CharacterCollection::Variant {
    explicit Variant(const Entry& entry) : tree(entry.kind->view->object().Clone()), config(*entry.kind) {
        config.view = tree->GetComponent<CharacterView>();
        config.view->setLevel(entry.level);
    }

    std::unique_ptr<Object> tree;
    CharacterConfig config;
};

void CharacterCollection::Entry::Describe(Fields<Entry>& fields) {
    fields.Data("level", &Entry::level).AtLeast(1);
    fields.Data("kind", &Entry::kind);
}

void CharacterCollection::Describe(Fields<CharacterCollection>& fields) {
    fields.Data("id", &CharacterCollection::id).NotEmpty();
    fields.Data("characters", &CharacterCollection::_entries).NotEmpty();
}

CharacterCollection::CharacterCollection() = default;
CharacterCollection::~CharacterCollection() = default;

const std::vector<Ref<CharacterConfig>>& CharacterCollection::characters() const {
    if (_characters.empty()) {
        for (const Entry& entry : _entries) {
            _characters.emplace_back(_variants.emplace_back(std::make_unique<Variant>(entry))->config);
        }
    }
    return _characters;
}

}  // namespace minnow
