#include "playtest/record/ScreenAudit.h"

#include <algorithm>
#include <numbers>
#include <unordered_map>

#include "core/screen/ScreenSafeAreaCanvasAdapter.h"
#include "engine/graphics/shapes/Telegraph.h"
#include "engine/host/Application.h"
#include "engine/navigation/Grid.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/levels/gates/BossFightPopup.h"
#include "flow/menu/MoveHintHider.h"
#include "flow/tutorial/TutorialMask.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/pickups/placed/BombBooster.h"
#include "gameplay/player/PlayerView.h"
#include "playtest/Sight.h"
#include "services/flights/CanvasAnimateItem.h"
#include "services/messages/IconLabelDataPanel.h"

namespace minnow {
namespace {

constexpr float kCovering = 0.5f;  // the opacity from which a piece of the interface hides what is under it
constexpr float kSignShown = 1.0f / 3;  // the opacity from which a sign counts as seen
constexpr float kTextShown = 0.5f;
constexpr float kHiddenShare = 1.0f / 3;  // of the player's body
constexpr float kThreatHiddenShare = 0.5f;
constexpr float kPiledShare = 0.2f;   // of the smaller text's area
constexpr float kThreatReach = 2;     // seconds at its top speed
constexpr float kTelegraphReach = 1;  // units from its area
constexpr int kRingPoints = 8;
/// The part of a letter's em square that holds ink: its advance and its cap height, with room for round
/// letters.
constexpr Vector2 kInk{0.62f, 0.75f};

/// What a drawn thing is, for the audit.
enum class Kind { Other, Body, Threat, Telegraph, Interface, Sign, OwnSign, Text };

struct Role {
    Kind kind = Kind::Other;
    const Object* owner = nullptr;  // whose it is: the fish, the sign, the text
    float speed = 0;                // of a threat, units a second
};

const Object* ParentOf(const Object& object) {
    const Ref<Transform> parent = object.transform().parent();
    return parent ? &parent->object() : nullptr;
}

bool IsWithin(const Object& object, const Object& ancestor) {
    for (const Object* at = &object; at; at = ParentOf(*at)) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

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
            return {Kind::Threat, &fish->object(), std::max(speed.Value(), speed.startValue())};
        }
        return {};
    }
    if (const Ref<BombBooster> bomb = drawer.GetComponentInParent<BombBooster>()) {
        return {Kind::Threat, &bomb->object()};
    }
    return {};
}

/// The interface is what a screen holds in its safe part, and a canvas that has no such part; what lies
/// behind (the stick, the vignette, the messages) is not.
Role UiRoleOf(const Object& drawer) {
    const Object* below = nullptr;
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
        if (!canvas || !canvas->isRoot()) {
            continue;
        }
        if (canvas->space() == Canvas::Space::World) {
            return {at->GetComponentInParent<PlayerView>() ? Kind::OwnSign : Kind::Sign, at};
        }
        const Ref<ScreenSafeAreaCanvasAdapter> adapter = at->GetComponent<ScreenSafeAreaCanvasAdapter>();
        const bool safe =
            !adapter || !adapter->safePanel || (below && IsWithin(*below, adapter->safePanel->object()));
        return {safe ? Kind::Interface : Kind::Other, at};
    }
    return {};
}

/// Whether this frame is one of play: no pause, popup or callout, and a player to watch.
bool IsPlay() {
    if (IsLoading() || IsPaused() || !See<PlayerView>()) {
        return false;
    }
    for (const Ref<BasePopup>& popup : OpenPopups()) {
        if (!popup.As<BossFightPopup>()) {
            return false;
        }
    }
    const std::vector<Ref<TutorialMask>> masks = SeeFixtures<TutorialMask>();
    return std::ranges::none_of(masks, [](const Ref<TutorialMask>& mask) {
        const Ref<CanvasGroup> group = mask->GetComponent<CanvasGroup>();
        return !group || group->alpha() > 0;
    });
}

std::optional<Rect> ScreenRectOf(const UiQuad& quad) {
    if (quad.stroke > 0) {
        return std::nullopt;  // only a rim
    }
    Rect rect = quad.rect;
    if (const auto* glyph = std::get_if<UiQuad::Glyph>(&quad.fill)) {
        if (glyph->character == U' ') {
            return std::nullopt;
        }
        const float em = rect.size.y;
        const float grown = (glyph->spread + glyph->outline) * em;
        rect = Rect{rect.position, kInk * em}.Grown(Vector2(grown));
    }
    if (quad.crop) {
        rect = rect.Overlap(*quad.crop);
    }
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector2& corner :
         {rect.min(), rect.max(), Vector2(rect.min().x, rect.max().y), Vector2(rect.max().x, rect.min().y)}) {
        const Vector3 point = quad.toScreen * Vector3(corner, 1);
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
    return std::max(quad.top.a, quad.bottom.a);
}

bool IsUnder(Vector2 point, const std::vector<Rect>& rects) {
    return std::ranges::any_of(rects, [point](const Rect& rect) { return rect.Contains(point); });
}

float ShareUnder(const std::vector<Vector2>& points, const std::vector<Rect>& rects) {
    const auto under = std::ranges::count_if(points, [&](Vector2 point) { return IsUnder(point, rects); });
    return points.empty() ? 0 : static_cast<float>(under) / static_cast<float>(points.size());
}

/// Whether `point` lies inside a convex polygon, whichever way round it runs.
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

float DistanceToPolygon(Vector2 point, const std::vector<Vector2>& polygon) {
    if (IsInside(point, polygon)) {
        return 0;
    }
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 from = polygon[i];
        const Vector2 line = polygon[(i + 1) % polygon.size()] - from;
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

    std::vector<Vector2> all() const {
        std::vector<Vector2> points = inner;
        points.insert(points.end(), rim.begin(), rim.end());
        return points;
    }
};

class Projector {
public:
    Projector(const Lens& lens, Vector2Int size) : _lens(lens), _size(size) {}

    Vector3 ToScreen(Vector3 point) const {
        const Vector3 viewport = _lens.WorldToViewport(point);
        return {viewport.x * static_cast<float>(_size.x), viewport.y * static_cast<float>(_size.y),
                viewport.z};
    }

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
            print.radius =
                std::max(print.radius, glm::distance(OnPlane(world(bounds.center + edge)), print.place));
        }
        print.outline = print.rim;
        // Rings above and below the middle, so that the points outline the whole ellipsoid as the lens sees
        // it.
        for (int i = 0; i < kRingPoints; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
            const Vector3 edge{std::cos(angle) * bounds.extents.x, 0, std::sin(angle) * bounds.extents.z};
            for (const float height : {-1.0f, 1.0f}) {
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
        for (const float u : {0.1f, 0.5f, 0.9f}) {
            for (const float v : {0.1f, 0.5f, 0.9f}) {
                points.emplace_back(ToScreen(glm::mix(glm::mix(a, d, u), glm::mix(b, c, u), v)));
            }
        }
        return {points, {OnPlane(a), OnPlane(b), OnPlane(c), OnPlane(d)}};
    }

private:
    const Lens& _lens;
    Vector2Int _size;
};

struct Threat {
    std::vector<Vector2> points;
    float radius = 0;
    Vector2 place;
    float speed = 0;
};

struct FloatingText {
    Rect rect;
    bool started = false;
    float opacity = 0;
};

Rect Union(Rect a, Rect b) {
    const Vector2 low = glm::min(a.min(), b.min());
    return {low, glm::max(a.max(), b.max()) - low};
}

}  // namespace

float AuditTotals::playerSize() const {
    if (playerSizes.empty()) {
        return 0;
    }
    std::vector<float> sorted = playerSizes;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::ranges::nth_element(sorted, middle);
    return *middle;
}

std::string AuditTotals::ToJson() const {
    return fmt::format(R"({{"seconds": {:.1f}, "threat_hidden": {:.2f}, "player_hidden": {:.2f}, )"
                       R"("player_out": {:.2f}, "texts_piled": {}, "labels_covered": {:.2f}, )"
                       R"("player_size": {:.3f}}})",
                       seconds, threatHidden, playerHidden, playerOut, textsPiled, labelsCovered,
                       playerSize());
}

void ScreenAudit::Draw(const Frame& frame) {
    if (!frame.drawers || !frame.world || !IsPlay()) {
        return;
    }
    const PlayerView& player = *See<PlayerView>();
    const Drawers& drawers = *frame.drawers;
    const Projector projector(frame.world->lens, frame.size);

    std::unordered_map<const Object*, Role> roles;
    const auto worldRole = [&](const Object* drawer) {
        const auto known = roles.find(drawer);
        return known != roles.end() ? known->second
                                    : roles[drawer] = drawer ? WorldRoleOf(*drawer, player) : Role{};
    };

    // The world: the player's body, the threats and whatever else could stand in front of the player.
    std::vector<Footprint> body;
    bool seenThrough = true;
    std::map<const Object*, Threat> threats;
    std::vector<Footprint> others;
    for (std::size_t i = 0; i < frame.world->meshes.size(); ++i) {
        const MeshDraw& draw = frame.world->meshes[i];
        if (!draw.mesh) {
            continue;
        }
        const Role role = worldRole(drawers.meshes[i]);
        Footprint print = projector.Of(draw);
        if (role.kind == Kind::Body) {
            seenThrough &= draw.surface.seenThrough && draw.surface.outlineWidth > 0;
            body.push_back(std::move(print));
            continue;
        }
        if (role.kind == Kind::Threat) {
            Threat& threat = threats[role.owner];
            const std::vector<Vector2> points = print.all();
            threat.points.insert(threat.points.end(), points.begin(), points.end());
            threat.radius = std::max(threat.radius, print.radius);
            threat.place = OnPlane(role.owner->transform().position());
            threat.speed = role.speed;
        }
        others.push_back(std::move(print));
    }

    // The interface, the signs and the floating texts, with the opacity at which they are drawn.
    std::vector<Rect> covers;
    std::vector<Rect> othersSigns;
    std::vector<Rect> signs;
    std::map<const Object*, FloatingText> texts;
    std::unordered_map<const Object*, Role> uiRoles;
    for (std::size_t i = 0; i < frame.ui.quads.size(); ++i) {
        const UiQuad& quad = frame.ui.quads[i];
        const Object* drawer = drawers.quads[i];
        const auto known = uiRoles.find(drawer);
        const Role role =
            known != uiRoles.end() ? known->second : uiRoles[drawer] = drawer ? UiRoleOf(*drawer) : Role{};
        const std::optional<Rect> rect = role.kind == Kind::Other ? std::nullopt : ScreenRectOf(quad);
        if (!rect) {
            continue;
        }
        const float opacity = OpacityOf(quad);
        switch (role.kind) {
            case Kind::Interface:
                if (opacity >= kCovering) {
                    covers.push_back(*rect);
                }
                break;
            case Kind::Sign:
            case Kind::OwnSign:
                if (opacity > kSignShown) {
                    signs.push_back(*rect);
                    if (role.kind == Kind::Sign) {
                        othersSigns.push_back(*rect);
                    }
                }
                break;
            case Kind::Text: {
                FloatingText& text = texts[role.owner];
                text.rect = text.started ? Union(text.rect, *rect) : *rect;
                text.started = true;
                text.opacity = std::max(text.opacity, opacity);
                break;
            }
            default: break;
        }
    }

    _totals.seconds += _frameTime;

    // The player: under the interface, under another's sign, behind a mesh with no outline showing through,
    // or outside the open screen.
    std::vector<Vector2> bodyPoints;
    std::vector<Vector2> bodyMiddle;
    Rect bodyExtent;
    float bodyDepth = std::numeric_limits<float>::max();
    float bodyRadius = 0;
    for (const Footprint& print : body) {
        const std::vector<Vector2> points = print.all();
        bodyPoints.insert(bodyPoints.end(), points.begin(), points.end());
        bodyMiddle.insert(bodyMiddle.end(), print.inner.begin(), print.inner.end());
        bodyExtent = bodyPoints.size() == points.size() ? print.extent : Union(bodyExtent, print.extent);
        bodyDepth = std::min(bodyDepth, print.depth);
        bodyRadius = std::max(bodyRadius, print.radius);
    }
    const Vector2 playerPlace = OnPlane(player.transform().position());
    if (!bodyPoints.empty()) {
        const auto isCovered = [&](Vector2 point) {
            if (IsUnder(point, covers) || IsUnder(point, othersSigns)) {
                return true;
            }
            return !seenThrough && std::ranges::any_of(others, [&](const Footprint& other) {
                return other.depth < bodyDepth && other.extent.Contains(point) &&
                       IsInside(point, other.outline);
            });
        };
        const auto covered = std::ranges::count_if(bodyPoints, isCovered);
        const bool signOnBody =
            std::ranges::any_of(bodyMiddle, [&](Vector2 point) { return IsUnder(point, othersSigns); });
        Note("player_hidden",
             static_cast<float>(covered) > kHiddenShare * static_cast<float>(bodyPoints.size()) || signOnBody,
             _totals.playerHidden);

        const Rect safe = Application::screen().safeArea;
        Note("player_out",
             std::ranges::any_of(
                 bodyPoints, [&](Vector2 point) { return !safe.Contains(point) || IsUnder(point, covers); }),
             _totals.playerOut);
        const Vector2Int size = frame.size;
        _totals.playerSizes.push_back(bodyExtent.size.y / static_cast<float>(std::min(size.x, size.y)));
    } else {
        Note("player_hidden", false, _totals.playerHidden);
        Note("player_out", player.healthModule().amount() > 0, _totals.playerOut);
    }

    // Threats that could reach the player soon, more than half under the interface.
    bool threatHidden = false;
    for (const auto& [owner, threat] : threats) {
        const float gap = glm::distance(threat.place, playerPlace) - threat.radius - bodyRadius;
        threatHidden |=
            gap <= kThreatReach * threat.speed && ShareUnder(threat.points, covers) > kThreatHiddenShare;
    }
    const auto telegraphs = [&](const std::vector<Decal>& decals, const std::vector<const Object*>& owners) {
        for (std::size_t i = 0; i < decals.size(); ++i) {
            const Decal& decal = decals[i];
            const float opacity = std::ranges::max(decal.colors, {}, &Color::a).a;
            if (worldRole(owners[i]).kind != Kind::Telegraph || opacity < 0.05f) {
                continue;
            }
            const auto [points, area] = projector.Of(decal);
            threatHidden |= DistanceToPolygon(playerPlace, area) <= kTelegraphReach + bodyRadius &&
                            ShareUnder(points, covers) > kThreatHiddenShare;
        }
    };
    telegraphs(frame.world->decals, drawers.decals);
    telegraphs(frame.world->overlays, drawers.overlays);
    Note("threat_hidden", threatHidden, _totals.threatHidden);

    Note("labels_covered",
         std::ranges::any_of(signs,
                             [&](const Rect& sign) {
                                 return std::ranges::any_of(
                                     covers, [&](const Rect& cover) { return sign.Overlaps(cover); });
                             }),
         _totals.labelsCovered);

    // Each pair of texts that comes to lie on the other counts once, until they part.
    std::set<std::pair<const Object*, const Object*>> meetings;
    for (auto a = texts.begin(); a != texts.end(); ++a) {
        for (auto b = std::next(a); b != texts.end(); ++b) {
            const FloatingText& first = a->second;
            const FloatingText& second = b->second;
            if (first.opacity <= kTextShown || second.opacity <= kTextShown) {
                continue;
            }
            const float shared = first.rect.Overlap(second.rect).area();
            const std::pair pair{a->first, b->first};
            const bool met = _meetings.contains(pair);
            if ((met && shared > 0) ||
                shared > kPiledShare * std::min(first.rect.area(), second.rect.area())) {
                meetings.insert(pair);
                _totals.textsPiled += !met;
                if (!met) {
                    _beginnings.emplace_back("texts_piled");
                }
            }
        }
    }
    _meetings = std::move(meetings);
}

void ScreenAudit::Note(const std::string& field, bool happening, double& total) {
    if (!happening) {
        if (const auto episode = _happening.find(field); episode != _happening.end()) {
            _endings.emplace_back(field, _totals.seconds - _frameTime - episode->second);
            _happening.erase(episode);
        }
        return;
    }
    total += _frameTime;
    if (_happening.try_emplace(field, _totals.seconds - _frameTime).second) {
        _beginnings.push_back(field);
    }
}

void ScreenAudit::EndAll() {
    for (const auto& [field, since] : _happening) {
        _endings.emplace_back(field, _totals.seconds - since);
    }
    _happening.clear();
}

}  // namespace minnow
