/*
 * Adds the graphics components to a registry, the general ones first and then the flat shapes, and
 * adds Graphics as a system.
 */
#include "engine/graphics/RegisterGraphics.h"

#include "engine/content/Registry.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/SeenThrough.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/graphics/shapes/Disc.h"
#include "engine/graphics/shapes/Halo.h"
#include "engine/graphics/shapes/Line.h"
#include "engine/graphics/shapes/Quad.h"
#include "engine/graphics/shapes/Telegraph.h"

namespace engine {

void RegisterGraphics(Registry& registry) {
    registry.Add<BlobShadow, Environment, MeshRenderer, Outline, SeenThrough, TrailRenderer>();
    // The bases VectorShape and StrokedShape are not listed: Disc and Halo take in their fields
    // through Extends.
    registry.Add<Disc, FillingDisc, FillingLane, Halo, Line, Quad>();
    registry.AddSystem<Graphics>();
}

}  // namespace engine
