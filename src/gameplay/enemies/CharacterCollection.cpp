/*
 * Turns content entries, each a kind of fish and a level, into configs whose views are templates
 * set to that level. Each entry gets its own clone of the kind's object and its own copy of the
 * config, so two levels of one kind do not overwrite each other. The collection owns these
 * variants, and the configs it hands out refer into them. The check on an entry looks for parts of
 * the fish that would not work once pooled.
 */
#include "gameplay/enemies/CharacterCollection.h"

#include "core/modules/IModuleUser.h"
#include "gameplay/enemies/CharacterView.h"

namespace minnow {
namespace {

bool NeedsInjection(Component& part) {
    // The walk goes up through the base classes, since an injection method may be declared on one
    // of them.
    for (const ClassInfo* table = &part.classInfo(); table; table = table->base) {
        if (!table->injectMethods.empty()) {
            return true;
        }
    }
    return !part.classInfo().Sockets(part, Field::Role::Inject).empty();
}

/// A pool has the scene serve a fish while it is inactive, which reaches only its root, and injects nothing.
std::string WhatAPoolCannotServe(const CharacterView& fish) {
    for (const Ref<Component>& part : fish.GetComponentsInChildren<Component>(true)) {
        const ClassInfo& info = part->classInfo();
        const bool usesScene = part.As<ISceneModulesUser>() || part.As<IModuleUser<ISceneModule>>() ||
                               !info.Sockets(*part, Field::Role::Bind).empty();
        // The same component passes on the root and is reported on a child.
        if (usesScene && &part->object() != &fish.object()) {
            return fmt::format(
                "the {} on {} uses the scene's modules; on a pooled fish it must be on the root", info.name,
                part->object().path());
        }
        if (NeedsInjection(*part)) {
            return fmt::format("the {} on {} needs injection, which a pooled fish does not get", info.name,
                               part->object().path());
        }
    }
    return {};
}

}  // namespace

/// A kind of fish at one level.
struct CharacterCollection::Variant {
    explicit Variant(const Entry& entry) : tree(entry.kind->view->object().Clone()), config(*entry.kind) {
        // The copied config still points at the kind's own view. It is turned to the clone first,
        // or the level would land on the shared template.
        config.view = tree->GetComponent<CharacterView>();
        config.view->setLevel(entry.level);
    }

    std::unique_ptr<Object> tree;
    CharacterConfig config;
};

void CharacterCollection::Entry::Describe(Fields<Entry>& fields) {
    fields.Data("level", &Entry::level).AtLeast(1);
    fields.Data("kind", &Entry::kind);
    fields.Check([](const Entry& entry) { return WhatAPoolCannotServe(*entry.kind->view); });
}

void CharacterCollection::Describe(Fields<CharacterCollection>& fields) {
    fields.Data("id", &CharacterCollection::id).NotEmpty();
    fields.Data("characters", &CharacterCollection::_entries).NotEmpty();
}

// Defined here, where Variant is complete, because destroying the unique_ptr members needs its
// full type.
CharacterCollection::CharacterCollection() = default;
CharacterCollection::~CharacterCollection() = default;

const std::vector<Ref<CharacterConfig>>& CharacterCollection::characters() const {
    // An empty list means that nothing is built yet; later calls return the same configs. Each
    // variant sits behind a unique_ptr, so its config keeps its address while the vector grows.
    if (_characters.empty()) {
        for (const Entry& entry : _entries) {
            _characters.emplace_back(_variants.emplace_back(std::make_unique<Variant>(entry))->config);
        }
    }
    return _characters;
}

}  // namespace minnow
