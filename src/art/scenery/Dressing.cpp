#include "art/scenery/Dressing.h"

namespace minnow {
namespace {

constexpr float kWallSetback = 0.55f;  // units between the shore and the boulders, where the border grows
constexpr float kBoulderTop = 1.3f;    // height of a boulder's flat top at scale 1
constexpr float kThickWall = 7;        // units inland; beyond it the boulders thin out
constexpr float kFringe = 1.7f;        // units out from the shore, where the fringe grows

/// Places props one after another, each in the room that the others have left.
class Dresser {
public:
    Dresser(const FloorPlan& plan, const Shore& shore)
        : _plan(plan), _shore(shore), _biome(*plan.biome), _random(static_cast<std::uint64_t>(plan.seed)) {}

    std::vector<PlacedProp> Run() && {
        for (const Landmark& landmark : _plan.landmarks) {
            _props.push_back({landmark.model, landmark.variant, OnFloor(landmark.at), landmark.yaw,
                              Vector3(landmark.scale)});
        }
        const std::vector<Contour> shoreline = _shore.Contours(0);
        Walk(shoreline, &Dresser::PlaceWall);
        Strew(kSceneryMargin, 2.4f, &Dresser::PlaceHinterland);
        Walk(shoreline, &Dresser::PlaceBorder);
        if (!_biome.fringe.empty()) {
            Walk(_shore.Contours(-kFringe), &Dresser::PlaceFringe);
        }
        Strew(0, 3.1f, &Dresser::PlaceLitter);
        return std::move(_props);
    }

private:
    /// `place` answers how far on the next one goes.
    void Walk(const std::vector<Contour>& contours, float (Dresser::*place)(Vector2)) {
        for (const Contour& contour : contours) {
            float ahead = 0;
            Vector2 from = contour.back();
            for (const Vector2& to : contour) {
                const float length = glm::distance(from, to);
                while (ahead < length) {
                    ahead += (this->*place)(glm::mix(from, to, ahead / length));
                }
                ahead -= length;
                from = to;
            }
        }
    }

    void Strew(float margin, float spacing, void (Dresser::*place)(Vector2)) {
        const Vector2Int count((_shore.bounds().size + 2 * margin) / spacing);
        for (int i = 0; i < count.x * count.y; ++i) {
            const Vector2 cell =
                Vector2(i % count.x, i / count.x) + 0.5f + _random.InsideUnitCircle() * 0.45f;
            (this->*place)(_shore.bounds().min() - margin + cell * spacing);
        }
    }

    float PlaceWall(Vector2 onShore) {
        const Vector2 inland = _shore.Inland(onShore);
        const float setback = InPassage(onShore) ? 0.15f : kWallSetback;
        // A thin wall or a small island takes smaller stones.
        for (float radius = _random.Range(0.95f, 1.7f); radius > 0.4f; radius *= 0.85f) {
            const Vector2 center = onShore + inland * (radius + setback * std::min(radius, 1.0f));
            if (_shore.Depth(center) >= radius && HasRoom(center, radius, 0.5f)) {
                PlaceBoulder(center, radius, _random.Range(1.05f, 1.4f) * std::sqrt(radius));
                return radius * 1.45f;
            }
        }
        return 0.4f;
    }

    void PlaceHinterland(Vector2 point) {
        const float depth = _shore.Depth(point);
        const bool thick = depth < kThickWall;
        const float radius = std::min(_random.Range(1.5f, 2.3f) * (thick ? 1 : 1.35f), depth - 1);
        if (radius > 0.7f && HasRoom(point, radius, thick ? 0.72f : 0.85f)) {
            PlaceBoulder(point, radius, _random.Range(1.1f, 1.5f) * std::sqrt(radius));
        } else if (radius > 0.7f && _random.Value() < 0.6f && HasRoom(point, 0.2f, 0.9f)) {
            Plant(Pick(_biome.border), OnFloor(point), 1.3f);
        }
    }

    float PlaceBorder(Vector2 onShore) {
        const Vector2 point = onShore + _shore.Inland(onShore) * _random.Range(0.0f, 0.3f);
        if (InPassage(onShore) || !HasRoom(point, 0.45f, 0.85f)) {
            return 0.35f;
        }
        Plant(Pick(_biome.border), OnFloor(point));
        return _random.Range(1.1f, 2.5f);
    }

    /// A clump of one to three, so that the edges of the lanes are lined and their middle stays clear.
    float PlaceFringe(Vector2 alongShore) {
        if (InPassage(alongShore)) {
            return 0.5f;
        }
        const int count = _random.Range(1, 4);
        for (int i = 0; i < count; ++i) {
            const Vector2 point = alongShore + _random.InsideUnitCircle() * 0.7f;
            if (_shore.Depth(point) < -0.8f && !InPassage(point) && HasRoom(point, 0.35f, 0.8f)) {
                Plant(Pick(_biome.fringe), OnFloor(point));
            }
        }
        return _random.Range(1.6f, 3.6f);
    }

    // Litter gathers near the walls and leaves the middle calm.
    void PlaceLitter(Vector2 point) {
        const float depth = _shore.Depth(point);
        if (depth < -0.5f && _random.Value() < (depth > -3.5f ? 0.95f : 0.35f) && HasRoom(point, 0.3f, 1)) {
            Plant(Pick(_biome.litter), OnFloor(point));
        }
    }

    void PlaceBoulder(Vector2 center, float radius, float height) {
        const float width = radius / _biome.boulder->radius;
        _props.push_back({_biome.boulder,
                          _random.Range(0, Biome::kVariants),
                          OnFloor(center),
                          _random.Range(0.0f, 360.0f),
                          {width, height, width}});
        for (float room = radius * 0.6f - 0.3f; _random.Value() < room; room -= 0.7f) {
            const Vector2 spot = center + _random.InsideUnitCircle() * radius * 0.5f;
            Plant(Pick(_biome.tops), OnFloor(spot, kBoulderTop * height));
        }
    }

    // Props have a best side, which stays more or less towards the camera.
    void Plant(const Growth& growth, Vector3 position, float scale = 1) {
        _props.push_back({growth.model, _random.Range(0, Biome::kVariants), position,
                          _random.Range(-50.0f, 50.0f),
                          Vector3(scale * _random.Range(growth.scale.x, growth.scale.y))});
    }

    const Growth& Pick(const std::vector<Growth>& choices) {
        const Growth* picked = &choices.front();
        float total = 0;
        for (const Growth& choice : choices) {
            total += choice.weight;
            picked = _random.Value() * total < choice.weight ? &choice : picked;
        }
        return *picked;
    }

    /// Gates stand in passages, so there the walls are bare and close.
    bool InPassage(Vector2 onShore) const {
        return std::ranges::any_of(_plan.passages, [&](const Passage& passage) {
            return DistanceToSegment(onShore, passage.from, passage.to) < passage.width / 2 + 0.5f;
        });
    }

    /// `apart` is the share of their two radii that props keep between them; landmarks are never crowded.
    bool HasRoom(Vector2 point, float radius, float apart) const {
        for (std::size_t i = 0; i < _props.size(); ++i) {
            const PlacedProp& other = _props[i];
            const float least = (radius + other.radius()) * (i < _plan.landmarks.size() ? 0.85f : apart);
            if (other.position.y == 0 && SqrLength(point - other.spot()) < least * least) {
                return false;
            }
        }
        return true;
    }

    const FloorPlan& _plan;
    const Shore& _shore;
    const Biome& _biome;
    RandomStream _random;
    std::vector<PlacedProp> _props;
};

}  // namespace

std::vector<PlacedProp> Dress(const FloorPlan& plan, const Shore& shore) {
    return Dresser(plan, shore).Run();
}

}  // namespace minnow
