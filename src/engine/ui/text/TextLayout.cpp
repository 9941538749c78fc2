/*
 * Sets a rich text in a box: it is parsed, measured, broken into lines and then placed letter by
 * letter. LineBreaker measures the characters once in ems, so SetText can try smaller sizes by
 * breaking the lines again without asking the typesetter. Break must run before Place, which uses
 * the lines of the last break and the extent that SetText stored in the layout. Ems become canvas
 * units only when multiplied by the size.
 */
#include "engine/ui/text/TextLayout.h"

#include <limits>

#include "engine/host/Typesetter.h"

namespace engine {
namespace {

constexpr float kBoldAdvance = 0.03f;  // ems
constexpr float kFitStep = 0.96f;
constexpr float kSmallestFit = 0.25f;  // of the label's size
constexpr float kFitSlack = 1e-3f;     // ems: a box made to measure must hold its text

class EvenTypesetter final : public Typesetter {
public:
    float Advance(char32_t, char32_t) override { return 0.55f; }
    float capHeight() const override { return 0.7f; }
};

/// Breaks and measures a text, in ems of its label.
class LineBreaker {
public:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float baseline = 0;  // below the top of the text
    };

    LineBreaker(std::vector<StyledCharacter> characters, Typesetter& typesetter, float lineSpacing)
        : _characters(std::move(characters)), _capHeight(typesetter.capHeight()), _lineSpacing(lineSpacing) {
        for (std::size_t i = 0; i < _characters.size(); ++i) {
            const StyledCharacter& styled = _characters[i];
            // The typesetter is told the following character, or 0 at the end of a line, where
            // there is none to take into account.
            const char32_t next = i + 1 < _characters.size() ? _characters[i + 1].character : 0;
            const float advance = typesetter.Advance(styled.character, next == '\n' ? 0 : next);
            _advances.push_back((advance + (styled.bold ? kBoldAdvance : 0)) * styled.scale);
        }
    }

    /// Returns the extent of the lines. A word that is wider than `width` stays whole.
    Vector2 Break(float width) {
        _lines.clear();
        Vector2 extent;
        // The next line starts after the line break or blank that ended this one. A final line
        // break therefore adds no empty line.
        for (std::size_t first = 0; first < _characters.size(); first = _lines.back().end + 1) {
            Line line = TakeLine(first, width + kFitSlack);
            // The first line counts only the height of its capitals: with 0.7 and a spacing of
            // 1.1, three unscaled lines reach 0.7 + 1.1 + 1.1 = 2.9 ems.
            extent.y += ScaleOf(line) * (_lines.empty() ? _capHeight : _lineSpacing);
            extent.x = std::max(extent.x, line.width);
            line.baseline = extent.y;
            _lines.push_back(line);
        }
        return extent;
    }

    void Place(TextLayout& layout, float size, Vector2 box, Vector2 share) const {
        // y grows upwards from the bottom of the box: an extent of 20 centred in a height of 100
        // has its top at 60, and baselines are subtracted from there.
        const float top = (box.y - layout.extent.y) * share.y + layout.extent.y;
        for (const Line& line : _lines) {
            Vector2 pen{(box.x - line.width * size) * share.x, top - line.baseline * size};
            for (std::size_t i = line.first; i < line.end; ++i) {
                if (_characters[i].character != ' ') {
                    layout.letters.push_back({_characters[i], pen, _characters[i].scale * size});
                }
                pen.x += _advances[i] * size;
            }
        }
    }

private:
    Line TakeLine(std::size_t first, float maxWidth) const {
        Line line{first, first};
        std::optional<Line> toLastBlank;
        for (; line.end < _characters.size() && _characters[line.end].character != '\n'; ++line.end) {
            if (_characters[line.end].character == ' ') {
                // The copy is made before the blank's width is added, so a line that breaks here
                // ends without it.
                toLastBlank = line;
            } else if (toLastBlank && line.width + _advances[line.end] > maxWidth) {
                return *toLastBlank;
            }
            line.width += _advances[line.end];
        }
        return line;
    }

    float ScaleOf(const Line& line) const {
        // An empty line takes its scale from its line break, which is the character at `first`.
        float scale = _characters[line.first].scale;
        for (std::size_t i = line.first; i < line.end; ++i) {
            scale = std::max(scale, _characters[i].scale);
        }
        return scale;
    }

    std::vector<StyledCharacter> _characters;
    std::vector<float> _advances;
    std::vector<Line> _lines;
    float _capHeight;
    float _lineSpacing;
};

}  // namespace

TextLayout SetText(std::string_view text, const TextSetting& setting, Vector2 box, Typesetter* typesetter) {
    EvenTypesetter even;
    LineBreaker breaker(ParseRichText(text, setting.size), typesetter ? *typesetter : even,
                        setting.lineSpacing);
    TextLayout layout;
    for (float size = setting.size;; size *= kFitStep) {
        // Lines are broken anew at each size, because a smaller size fits more ems into the same
        // box.
        layout.extent = breaker.Break(setting.wrap ? box.x / size : std::numeric_limits<float>::max()) * size;
        const bool fits = glm::all(glm::lessThanEqual(layout.extent, box + kFitSlack * size));
        // At the smallest size the text is placed even if it still overflows, which also ends the
        // loop: 0.96 falls below 0.25 after 34 steps.
        if (!setting.fit || fits || size <= setting.size * kSmallestFit) {
            breaker.Place(layout, size, box, ShareOf(setting.align));
            return layout;
        }
    }
}

}  // namespace engine
