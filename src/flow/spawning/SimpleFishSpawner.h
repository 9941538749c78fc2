#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/modules/ISceneInitializer.h"
#include "engine/scene/Object.h"

namespace minnow {

class CharacterCollection;
class CharacterView;
class FishFabric;
class SimpleSpawnPlace;

/// Draws one of its collections, stocks the spawn places beneath it, and refills them as their fishes are
/// eaten.
class SimpleFishSpawner final : public Component, public ISceneInitializer {
public:
    static void Describe(Fields<SimpleFishSpawner>& fields);

    /// The one that was drawn.
    Ref<CharacterCollection> collection() const { return _collection; }

    InitializeOrder order() const override { return InitializeOrder::Awake; }
    void Initialize() override;

private:
    static std::string FindLevelWithoutFish(const SimpleFishSpawner& self);

    void OnFirstFrame() override;
    void Refill(SimpleSpawnPlace& place);
    CharacterView& SpawnAt(const SimpleSpawnPlace& place);

    Ref<FishFabric> _fabric;
    std::vector<Ref<CharacterCollection>> _collections;

    Ref<CharacterCollection> _collection;
};

}  // namespace minnow
