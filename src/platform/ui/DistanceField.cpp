/*
 * Measures the signed distance to the edge of the ink with two grids, one seeded by ink and one by
 * paper. DistanceField seeds them from the coverage, spreads both, subtracts the roots and
 * averages two by two cells into one byte. Until then the grids hold squares, which is what the
 * parabolas in SpreadLine add up.
 */
#include "platform/ui/DistanceField.h"

namespace engine {
namespace {

constexpr float kFar = 1e9f;

/// Squared distances to the nearest seed, for every cell of a grid.
class DistanceGrid {
public:
    DistanceGrid(Vector2Int size, float initial) : _size(size), _cells(size.x * size.y, initial) {}

    float& at(Vector2Int cell) { return _cells[cell.y * _size.x + cell.x]; }

    // Squared distances add up over the axes, so the columns go first and the rows then start from
    // their results.
    void Spread() {
        for (int x = 0; x < _size.x; ++x) {
            SpreadLine(x, _size.x, _size.y);
        }
        for (int y = 0; y < _size.y; ++y) {
            SpreadLine(y * _size.x, 1, _size.x);
        }
    }

private:
    struct Parabola {
        float vertex;
        float height;
        float from;  // where it becomes the lowest
    };

    /// Each cell is the vertex of a parabola; the answer is their lower envelope.
    void SpreadLine(int first, int stride, int count) {
        _envelope.clear();
        for (int i = 0; i < count; ++i) {
            Parabola next{static_cast<float>(i), _cells[first + i * stride], -kFar};
            // A cell without a seed has no parabola, and a line without any keeps kFar throughout.
            if (next.height >= kFar) {
                continue;
            }
            for (; !_envelope.empty(); _envelope.pop_back()) {
                const Parabola& last = _envelope.back();
                // The place where both are equally high: vertices 0 and 4 with heights 0 and 8
                // meet at (8 / 4 + 4 + 0) / 2 = 3, where both give 9. If the last parabola takes
                // over no earlier than this, it is lowest nowhere and is dropped.
                next.from =
                    ((next.height - last.height) / (next.vertex - last.vertex) + next.vertex + last.vertex) /
                    2;
                if (next.from > last.from) {
                    break;
                }
            }
            _envelope.push_back(next);
        }
        std::size_t lowest = 0;
        for (int i = 0; i < count && !_envelope.empty(); ++i) {
            while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].from < static_cast<float>(i)) {
                ++lowest;
            }
            const float offset = static_cast<float>(i) - _envelope[lowest].vertex;
            _cells[first + i * stride] = _envelope[lowest].height + offset * offset;
        }
    }

    Vector2Int _size;
    std::vector<float> _cells;
    std::vector<Parabola> _envelope;
};

}  // namespace

Bitmap DistanceField(const Bitmap& coverage, int reach, int depth) {
    // Rounded up, so that the doubled grid also holds an odd size. Cells that the coverage does
    // not reach stay paper.
    Bitmap field{(coverage.size + 2 * reach + 1) / 2, {}};
    DistanceGrid toInk(field.size * 2, kFar);
    DistanceGrid toPaper(field.size * 2, 0);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            // A pixel that is partly covered lies a known fraction from the edge.
            const int covered = coverage.bytes[y * coverage.size.x + x];
            const float outside = 0.5f - static_cast<float>(covered) / 255;
            const Vector2Int cell = Vector2Int(x, y) + reach;
            // Coverage 51 lies 0.3 outside, so it is 0.09 from ink and 0 from paper; coverage 204
            // is the reverse.
            toInk.at(cell) = covered == 0 ? kFar : outside > 0 ? outside * outside : 0;
            toPaper.at(cell) = covered == 255 ? kFar : outside < 0 && covered ? outside * outside : 0;
        }
    }
    toInk.Spread();
    toPaper.Spread();

    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            float outside = 0;
            for (const Vector2Int& corner : {Vector2Int(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
                const Vector2Int cell = Vector2Int(x, y) * 2 + corner;
                outside += (std::sqrt(toInk.at(cell)) - std::sqrt(toPaper.at(cell))) / 4;
            }
            // With a reach of 36 and a depth of 16, the edge itself gives 36 / 52, which is stored
            // as 177.
            const float share = InverseLerp(static_cast<float>(reach), static_cast<float>(-depth), outside);
            field.bytes.push_back(static_cast<std::uint8_t>(std::lround(share * 255)));
        }
    }
    return field;
}

}  // namespace engine
