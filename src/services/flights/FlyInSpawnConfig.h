#pragma once

#include "core/Engine.h"
#include "engine/content/DataObject.h"
#include "engine/content/Fields.h"

namespace minnow {

/// How many items a flight has, and how they appear and set off.
class FlyInSpawnConfig final : public DataObject {
public:
    static void Describe(Fields<FlyInSpawnConfig>& fields) {
        fields.Data("spawnScale", &FlyInSpawnConfig::spawnScale);
        fields.Data("normalScale", &FlyInSpawnConfig::normalScale);
        fields.Data("maxViewsCount", &FlyInSpawnConfig::maxViewsCount).Required().AtLeast(0);
        fields.Data("spawnDelay", &FlyInSpawnConfig::spawnDelay).AtLeast(0);
        fields.Data("startMoveDelay", &FlyInSpawnConfig::startMoveDelay).AtLeast(0);
        fields.Data("spawnZoomDuration", &FlyInSpawnConfig::spawnZoomDuration).AtLeast(0);
    }

    Vector3 spawnScale{1};         // an item pops to this
    Vector3 normalScale{1};        // and arrives at this
    int maxViewsCount = 0;         // items in one flight at most; with none, the amount arrives at once
    float spawnDelay = 0.05f;      // seconds between appearances
    float startMoveDelay = 0.05f;  // seconds between departures
    float spawnZoomDuration = 0;   // seconds of the pop
};

}  // namespace minnow
