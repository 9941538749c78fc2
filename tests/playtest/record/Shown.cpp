/*
 * Turns the draw lists of one frame into the points and rectangles that the screen audit compares.
 * `Shown::Of` pairs each mesh, decal and quad with the object that drew it and finds that object's
 * role by climbing its parents. World shapes become sample points through the lens, and interface
 * quads become rectangles on the screen. Threats and telegraphs are kept only if they are near the
 * player, and quads only if they are opaque enough to matter. What stands in front of the body can
 * be told only after all meshes are read, so meshes are gathered first and sorted out afterwards.
 */
#include "playtest/record/Shown.h"

#include <algorithm>
#include <numbers>
#include <unordered_map>

#include "core/screen/ScreenSafeAreaCanvasAdapter.h"
#include "engine/graphics/shapes/Telegraph.h"
#include "engine/navigation/Grid.h"
#include "engine/ui/Canvas.h"
#include "flow/levels/gates/BossFightPopup.h"
#include "flow/menu/MoveHintHider.h"
#include "flow/tutorial/TutorialMask.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/pickups/placed/BombBooster.h"
#include "gameplay/player/PlayerView.h"
#include "services/flights/CanvasAnimateItem.h"
#include "services/messages/IconLabelDataPanel.h"

namespace minnow {
namespace {

constexpr float kCovering = 0.5f;  // the opacity from which a piece of the interface hides what is under it
constexpr float kSignShown = 1.0f / 3;  // the opacity from which a sign counts as seen
constexpr float kTextShown = 0.5f;
constexpr float kThreatReach = 2;     // seconds at its top speed
constexpr float kTelegraphReach = 1;  // units from its area
constexpr float kTelegraphShown = 0.05f;
constexpr int kRingPoints = 8;
/// The part of a letter's em square that holds ink: its advance and its cap height, with room for round
/// letters.
constexpr Vector2 kInk{0.62f, 0.75f};

const Object* ParentOf(const Object& object) {
    const Ref<Transform> parent = object.transform().parent();
    return parent ? &parent->object() : nullptr;
}

bool IsWithin(const Object& object, const Object& ancestor) {
    // The walk starts at the object itself, so an object is within itself.
    for (const Object* at = &object; at; at = ParentOf(*at)) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

/// What a drawn thing is, for the audit.
enum class Kind { Other, Body, Threat, Telegraph, Interface, Sign, OwnSign, Text };

struct Role {
    Kind kind = Kind::Other;
    const Object* owner = nullptr;  // whose it is: the fish, the sign, the text
    float speed = 0;                // of a threat, units a second
};

// The order of the questions matters. The player comes first, so what it carries outside its model
// is Other, even a telegraph of its own. Telegraphs come before the fish, or one drawn from under
// a fish would be taken for part of the fish.
Role WorldRoleOf(const Object& drawer, const PlayerView& player) {
    if (drawer.GetComponentInParent<PlayerView>()) {
        return {IsWithin(drawer, player.model()) ? Kind::Body : Kind::Other, &player.object()};
    }
    if (drawer.GetComponent<Telegraph>()) {
        return {Kind::Telegraph, &drawer};
    }
    if (const Ref<CharacterView> fish = drawer.GetComponentInParent<CharacterView>()) {
        const bool hurts = fish->isBoss() || fish->GetComponentInChildren<CharacterAttack>();
        if (fish->team() == CombatTeam::Enemy && fish->isAlive() && hurts) {
            // A fish that is held for a moment, as before a lunge, swims again at its own speed.
            const ModifiedValue<float>& speed = fish->movement().speed();
            // With a start speed of 3 and a present speed of 0 this gives 3; a fish sped up to 5
            // gives 5.
            return {Kind::Threat, &fish->object(), std::max(speed.Value(), speed.startValue())};
        }
        return {};
    }
    if (const Ref<BombBooster> bomb = drawer.GetComponentInParent<BombBooster>()) {
        // The speed stays 0, so a bomb counts as near only once its radius touches the player's.
        return {Kind::Threat, &bomb->object()};
    }
    return {};
}

/// The interface is what a screen holds in its safe part, and a canvas that has no such part; what lies
/// behind (the stick, the vignette, the messages) is not.
Role UiRoleOf(const Object& drawer) {
    const Object* below = nullptr;
    // The climb ends at the first object that settles the role. `below` trails one step behind, so
    // at the canvas it is the child through which the drawer hangs, or null if the canvas object
    // itself draws.
    for (const Object* at = &drawer; at; below = at, at = ParentOf(*at)) {
        if (at->GetComponent<IconLabelDataPanel>()) {
            return {Kind::Text, at};
        }
        // Coins and cards on their way, and the tutorial's callouts and hints.
        if (at->GetComponent<CanvasAnimateItem>() || at->GetComponent<TutorialMask>() ||
            at->GetComponent<MoveHintHider>()) {
            return {};
        }
        if (const Ref<BasePopup> popup = at->GetComponent<BasePopup>();
            popup && !popup.As<BossFightPopup>()) {
            return {};
        }
        const Ref<Canvas> canvas = at->GetComponent<Canvas>();
        // A nested canvas decides nothing; the climb goes on to the root one.
        if (!canvas || !canvas->isRoot()) {
            continue;
        }
        if (canvas->space() == Canvas::Space::World) {
            return {at->GetComponentInParent<PlayerView>() ? Kind::OwnSign : Kind::Sign, at};
        }
        const Ref<ScreenSafeAreaCanvasAdapter> adapter = at->GetComponent<ScreenSafeAreaCanvasAdapter>();
        // With a safe panel, only what hangs in it is interface. A canvas object that draws by
        // itself has no `below` and so counts as Other here.
        const bool safe =
            !adapter || !adapter->safePanel || (below && IsWithin(*below, adapter->safePanel->object()));
        return {safe ? Kind::Interface : Kind::Other, at};
    }
    return {};
}

// The rectangle on the screen that a quad fills, or nothing if it shows no area. The crop is in
// the quad's own units and must come before the transform; the clip is in screen units and must
// come after it.
std::optional<Rect> ScreenRectOf(const UiQuad& quad) {
    if (quad.stroke > 0) {
        return std::nullopt;  // only a rim
    }
    Rect rect = quad.rect;
    if (const auto* glyph = std::get_if<UiQuad::Glyph>(&quad.fill)) {
        // A space has no ink, so it neither widens a text's rectangle nor reaches the text's
        // string.
        if (glyph->character == U' ') {
            return std::nullopt;
        }
        const float em = rect.size.y;
        const float grown = (glyph->spread + glyph->outline) * em;
        // The quad's height is the em: at 40, the ink is 24.8 wide and 30 high, from the quad's
        // position, before spread and outline widen it.
        rect = Rect{rect.position, kInk * em}.Grown(Vector2(grown));
    }
    if (quad.crop) {
        rect = rect.Overlap(*quad.crop);
    }
    Vector2 low(std::numeric_limits<float>::max());
    // `lowest()` is the most negative float; `min()` would be the smallest positive one and break
    // the maximum for negative coordinates.
    Vector2 high(std::numeric_limits<float>::lowest());
    // All four corners are needed, as a turned or tilted quad can have its extremes at any of
    // them.
    for (const Vector2& corner :
         {rect.min(), rect.max(), Vector2(rect.min().x, rect.max().y), Vector2(rect.max().x, rect.min().y)}) {
        const Vector3 point = quad.toScreen * Vector3(corner, 1);
        // A corner at or behind the lens has no place on the screen, and dividing by its z would
        // mirror it or fail, so the whole quad is dropped.
        if (point.z <= 0) {
            return std::nullopt;
        }
        low = glm::min(low, Vector2(point) / point.z);
        high = glm::max(high, Vector2(point) / point.z);
    }
    Rect screen{low, high - low};
    if (quad.clip) {
        screen = screen.Overlap(quad.clip->area);
    }
    return screen.area() > 0 ? std::optional(screen) : std::nullopt;
}

float OpacityOf(const UiQuad& quad) {
    // A gradient counts by its more opaque end.
    return std::max(quad.top.a, quad.bottom.a);
}

}  // namespace

// For convex polygons only, wound either way: the point must lie on the same side of every edge.
// In the square (0,0), (2,0), (2,2), (0,2), the point (1,1) scores +1 four times and is inside;
// (3,1) scores +1, -1, +1, +1, so 2 is not 4. A point on an edge scores 0 there and is outside.
bool IsInside(Vector2 point, const std::vector<Vector2>& polygon) {
    int sides = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        const Vector2 toPoint = point - polygon[i];
        const float cross = edge.x * toPoint.y - edge.y * toPoint.x;
        sides += cross > 0 ? 1 : cross < 0 ? -1 : 0;
    }
    return std::abs(sides) == static_cast<int>(polygon.size());
}

namespace {

float DistanceToPolygon(Vector2 point, const std::vector<Vector2>& polygon) {
    if (IsInside(point, polygon)) {
        return 0;
    }
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 from = polygon[i];
        const Vector2 line = polygon[(i + 1) % polygon.size()] - from;
        // Clamped so that the nearest point stays on the side and not on its endless line. The
        // floor under the divisor makes a side of no length act as its corner.
        const float along = Clamp01(glm::dot(point - from, line) / std::max(SqrLength(line), 1e-6f));
        nearest = std::min(nearest, glm::distance(point, from + line * along));
    }
    return nearest;
}

/// What the camera shows of one mesh: points over the ellipsoid in its bounds, and the rectangle around them
/// on the screen.
struct Footprint {
    std::vector<Vector2> inner;    // the middle and the ring halfway out
    std::vector<Vector2> rim;      // the middle's ring, and rings above and below it
    std::vector<Vector2> outline;  // the middle's ring, in order round it
    Rect extent;
    float depth = 0;   // of its middle, ahead of the lens
    float radius = 0;  // on the plane, in units
    Vector2 place;     // on the plane

    // 35 points: 9 inner ones, 8 on the middle's ring, 16 on the rings above and below, and the 2
    // poles.
    std::vector<Vector2> all() const {
        std::vector<Vector2> points = inner;
        points.insert(points.end(), rim.begin(), rim.end());
        return points;
    }
};

class Projector {
public:
    // Keeps a reference to the lens, so it must not outlive the frame's world.
    Projector(const Lens& lens, Vector2Int size) : _lens(lens), _size(size) {}

    // x and y come out in pixels of the frame, z as the lens gives it, which serves as the depth.
    Vector3 ToScreen(Vector3 point) const {
        const Vector3 viewport = _lens.WorldToViewport(point);
        return {viewport.x * static_cast<float>(_size.x), viewport.y * static_cast<float>(_size.y),
                viewport.z};
    }

    // Samples the ellipsoid in the mesh's local bounds and carries each point through the model
    // matrix, so a turned or stretched mesh gets a turned or stretched footprint.
    Footprint Of(const MeshDraw& draw) const {
        const Bounds& bounds = draw.mesh->bounds();
        const auto world = [&](Vector3 local) { return Vector3(draw.model * Vector4(local, 1)); };
        Footprint print;
        const Vector3 middle = ToScreen(world(bounds.center));
        print.inner.push_back(middle);
        print.depth = middle.z;
        print.place = OnPlane(world(bounds.center));
        Vector2 low = middle;
        Vector2 high = middle;
        const auto add = [&](std::vector<Vector2>& points, Vector3 local) {
            const Vector2 point = ToScreen(world(bounds.center + local));
            points.push_back(point);
            low = glm::min(low, point);
            high = glm::max(high, point);
        };
        for (int i = 0; i < kRingPoints; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
            const Vector3 edge{std::cos(angle) * bounds.extents.x, 0, std::sin(angle) * bounds.extents.z};
            add(print.inner, edge * 0.5f);
            add(print.rim, edge);
            // The farthest point of the ring counts, so a long fish has half its length as radius
            // whichever way it faces.
            print.radius =
                std::max(print.radius, glm::distance(OnPlane(world(bounds.center + edge)), print.place));
        }
        // Copied while the rim holds just this ring, in order. The points added below would break
        // the polygon that IsInside walks round.
        print.outline = print.rim;
        // Rings above and below the middle, so that the points outline the whole ellipsoid as the lens sees
        // it.
        for (int i = 0; i < kRingPoints; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
            const Vector3 edge{std::cos(angle) * bounds.extents.x, 0, std::sin(angle) * bounds.extents.z};
            for (const float height : {-1.0f, 1.0f}) {
                // Half the root of 2 is the sine and cosine of 45 degrees, which keeps these
                // points on the surface. With extents 2, 1, 2 they lie 1.41 out and 0.71 up or
                // down, and (1.41 / 2)² + 0.71² is 1.
                add(print.rim,
                    edge * std::numbers::sqrt2_v<float> / 2.0f +
                        Vector3(0, height * bounds.extents.y * std::numbers::sqrt2_v<float> / 2.0f, 0));
            }
        }
        for (const float height : {-1.0f, 1.0f}) {
            add(print.rim, Vector3(0, height * bounds.extents.y, 0));
        }
        print.extent = {low, high - low};
        return print;
    }

    /// Nine points over a decal, and its area on the plane.
    std::pair<std::vector<Vector2>, std::vector<Vector2>> Of(const Decal& decal) const {
        const auto& [a, b, c, d] = decal.corners;
        std::vector<Vector2> points;
        // The points keep a tenth away from the edges, so a panel that only grazes the decal
        // covers none of them.
        for (const float u : {0.1f, 0.5f, 0.9f}) {
            for (const float v : {0.1f, 0.5f, 0.9f}) {
                points.emplace_back(ToScreen(glm::mix(glm::mix(a, d, u), glm::mix(b, c, u), v)));
            }
        }
        // The corners keep their order round the decal, which DistanceToPolygon needs to walk its
        // sides.
        return {points, {OnPlane(a), OnPlane(b), OnPlane(c), OnPlane(d)}};
    }

private:
    const Lens& _lens;
    Vector2Int _size;
};

/// Looks up what each drawer is once a frame: a crowd draws many meshes and quads a fish.
template <class Classify>
class Roles {
public:
    explicit Roles(Classify classify) : _classify(std::move(classify)) {}

    Role operator()(const Object* drawer) {
        const auto known = _known.find(drawer);
        // A null drawer gets the default role, Other, and is remembered like the rest. Keys are
        // plain addresses, so the table must not be kept beyond the frame.
        return known != _known.end() ? known->second : _known[drawer] = drawer ? _classify(*drawer) : Role{};
    }

private:
    Classify _classify;
    std::unordered_map<const Object*, Role> _known;
};

Rect Union(Rect a, Rect b) {
    const Vector2 low = glm::min(a.min(), b.min());
    return {low, glm::max(a.max(), b.max()) - low};
}

struct Threat {
    std::vector<Vector2> points;
    float radius = 0;
    float speed = 0;
};

}  // namespace

// The frame must have its world and its drawers; ScreenAudit::Draw checks both first. The lists of
// drawers run parallel to the lists of what was drawn, so one index serves both.
Shown Shown::Of(const Frame& frame, const PlayerView& player) {
    const WorldView& world = *frame.world;
    const Drawers& drawers = *frame.drawers;
    const Projector projector(world.lens, frame.size);
    Roles worldRole([&player](const Object& drawer) { return WorldRoleOf(drawer, player); });
    Roles uiRole([](const Object& drawer) { return UiRoleOf(drawer); });
    Shown shown;

    // The player's body, the threats, and whatever else might stand in front of the player.
    float bodyDepth = std::numeric_limits<float>::max();
    float bodyRadius = 0;
    // By fish and not by mesh, so a fish of several meshes is one threat with all their points and
    // the widest radius.
    std::map<const Object*, Threat> threats;
    std::vector<std::pair<Footprint, const Object*>> others;
    for (std::size_t i = 0; i < world.meshes.size(); ++i) {
        const MeshDraw& draw = world.meshes[i];
        if (!draw.mesh) {
            continue;
        }
        const Role role = worldRole(drawers.meshes[i]);
        Footprint print = projector.Of(draw);
        if (role.kind == Kind::Body) {
            const std::vector<Vector2> points = print.all();
            shown.bodyExtent = shown.body.empty() ? print.extent : Union(shown.bodyExtent, print.extent);
            shown.body.insert(shown.body.end(), points.begin(), points.end());
            shown.bodyMiddle.insert(shown.bodyMiddle.end(), print.inner.begin(), print.inner.end());
            // One mesh of the body without the outline clears this for the whole body.
            shown.outlined &= draw.surface.seenThrough && draw.surface.outlineWidth > 0;
            // The nearest mesh of the body sets the depth, so what lies between two parts of the
            // body does not count as in front.
            bodyDepth = std::min(bodyDepth, print.depth);
            bodyRadius = std::max(bodyRadius, print.radius);
            continue;
        }
        if (role.kind == Kind::Threat) {
            Threat& threat = threats[role.owner];
            const std::vector<Vector2> points = print.all();
            threat.points.insert(threat.points.end(), points.begin(), points.end());
            threat.radius = std::max(threat.radius, print.radius);
            threat.speed = role.speed;
        }
        // Threats land here as well, since a fish can also hide the player. The print is moved
        // away, so this must stay the last use of it.
        others.emplace_back(std::move(print), drawers.meshes[i]);
    }
    for (auto& [print, by] : others) {
        // Compares the middles' depths, and only now, as a body mesh may come late in the list.
        // With no body drawn, everything passes, but the audit then asks nothing about covers.
        if (print.depth < bodyDepth) {
            shown.nearer.push_back({std::move(print.outline), print.extent, print.depth, by});
        }
    }
    const Vector2 playerPlace = OnPlane(player.transform().position());
    for (auto& [owner, threat] : threats) {
        // From rim to rim: 10 units apart with radii 1.5 and 0.5 leaves 8. A fish of speed 4
        // covers that in its 2 seconds and is kept; one of speed 3 covers 6 and is not.
        const float gap =
            glm::distance(OnPlane(owner->transform().position()), playerPlace) - threat.radius - bodyRadius;
        if (gap <= kThreatReach * threat.speed) {
            shown.threats.push_back({std::move(threat.points), owner});
        }
    }
    const auto addTelegraphs = [&](const std::vector<Decal>& decals,
                                   const std::vector<const Object*>& owners) {
        for (std::size_t i = 0; i < decals.size(); ++i) {
            const Decal& decal = decals[i];
            // Judged by the most opaque corner, so a telegraph that fades towards one side still
            // counts.
            if (worldRole(owners[i]).kind != Kind::Telegraph ||
                std::ranges::max(decal.colors, {}, &Color::a).a < kTelegraphShown) {
                continue;
            }
            auto [points, area] = projector.Of(decal);
            // Measured from the player's middle, hence the radius: with a body of 0.5, areas up to
            // 1.5 away are kept.
            if (DistanceToPolygon(playerPlace, area) <= kTelegraphReach + bodyRadius) {
                shown.telegraphs.push_back({std::move(points), owners[i]});
            }
        }
    };
    addTelegraphs(world.decals, drawers.decals);
    addTelegraphs(world.overlays, drawers.overlays);

    // The interface, the signs over the world and the floating texts, at the opacity at which they are drawn.
    struct Text {
        Message message;
        float opacity = 0;  // of its most opaque part
    };
    std::map<const Object*, Text> texts;
    for (std::size_t i = 0; i < frame.ui.quads.size(); ++i) {
        const UiQuad& quad = frame.ui.quads[i];
        const Role role = uiRole(drawers.quads[i]);
        // Quads of no interest skip the projection; those without a rectangle are dropped just
        // below.
        const std::optional<Rect> rect = role.kind == Kind::Other ? std::nullopt : ScreenRectOf(quad);
        if (!rect) {
            continue;
        }
        const float opacity = OpacityOf(quad);
        const Drawn drawn{*rect, drawers.quads[i]};
        // A fainter panel is left out entirely, so nothing under it counts as hidden.
        if (role.kind == Kind::Interface && opacity >= kCovering) {
            shown.interface.push_back(drawn);
        } else if ((role.kind == Kind::Sign || role.kind == Kind::OwnSign) && opacity > kSignShown) {
            shown.signs.push_back(drawn);
            if (role.kind == Kind::Sign) {
                shown.othersSigns.push_back(drawn);
            }
        } else if (role.kind == Kind::Text) {
            // The first quad of a text makes its entry; for that one the union below joins a
            // rectangle with itself and changes nothing.
            const auto [known, isNew] = texts.try_emplace(role.owner, Text{{*rect, role.owner}, opacity});
            Text& text = known->second;
            text.message.rect = Union(text.message.rect, *rect);
            text.opacity = std::max(text.opacity, opacity);
            // Only ASCII fits the one-byte cast. Other characters still widen the rectangle but
            // are missing from the string, as are spaces: "Level 2" is reported as "Level2".
            if (const auto* glyph = std::get_if<UiQuad::Glyph>(&quad.fill); glyph && glyph->character < 128) {
                text.message.text += static_cast<char>(glyph->character);
            }
        }
    }
    for (auto& [owner, text] : texts) {
        // Judged by its most opaque quad over the whole text, so this has to wait until all quads
        // are read.
        if (text.opacity > kTextShown) {
            shown.texts.push_back(std::move(text.message));
        }
    }
    return shown;
}

std::string PathOf(const Object* object) {
    constexpr int kNames = 3;
    std::string path;
    // Climbs from the object but puts each parent in front, so Bar in Health in Hud in Root gives
    // "Hud/Health/Bar". A null object gives an empty path.
    for (int names = 0; object && names < kNames; ++names, object = ParentOf(*object)) {
        path = path.empty() ? object->name() : object->name() + "/" + path;
    }
    return path;
}

}  // namespace minnow
