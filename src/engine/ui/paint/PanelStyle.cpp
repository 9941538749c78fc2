/*
 * Paints a rounded panel as a stack of quads from back to front: shadow, ink outline, lip, face,
 * gloss and glint, of which the relief picks some. PaintPanel starts from the whole rectangle and
 * narrows `face` step by step, so the order of the steps decides both what covers what and how
 * much room the next layer gets. Shadow and lip are cropped to the strip at the bottom that stays
 * visible, with y growing upwards.
 */
#include "engine/ui/paint/PanelStyle.h"

#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

constexpr float kShadowOpacity = 0.3f;
constexpr float kGlossOpacity = 0.24f;
constexpr float kGlossHeight = 0.4f;  // of the face
const Vector2 kGlintSize{34, 10};

/// A rounded rectangle that the layers of a panel are cut from.
struct RoundedRect {
    Rect rect;
    float radius;

    // The radius shrinks along with the edges, which keeps the corners concentric: a radius of 20
    // inset by 6 becomes 14. It stops at 0.
    RoundedRect Inset(float by) const { return {rect.Grown(Vector2(-by)), std::max(0.0f, radius - by)}; }
    RoundedRect WithoutBottom(float height) const {
        return {{rect.position + Vector2(0, height), rect.size - Vector2(0, height)}, radius};
    }
    /// As much as a copy that is raised by `height` leaves uncovered.
    Rect Bottom(float height) const { return {rect.position - 1.0f, {rect.size.x + 2, radius + height + 2}}; }

    UiQuad& Fill(const Brush& brush, Color top, Color bottom) const {
        UiQuad& quad = brush.Add(rect, top, bottom);
        quad.radius = radius;
        return quad;
    }
    UiQuad& Fill(const Brush& brush, Color color) const { return Fill(brush, color, color); }
};

void PaintGloss(const Brush& brush, const RoundedRect& face, Color white, bool withGlint) {
    const RoundedRect inner = face.Inset(std::min(6.0f, face.rect.size.y / 8));
    inner.WithoutBottom(inner.rect.size.y * (1 - kGlossHeight))
        .Fill(brush, white.WithAlpha(white.a * kGlossOpacity));
    if (withGlint) {
        // The glint has its full size from a face width of 200 on; at 100 it is halved to 17 by 5.
        const Vector2 size = kGlintSize * std::min(1.0f, face.rect.size.x / 200);
        const Vector2 corner{inner.rect.min().x + inner.radius * 0.4f,
                             inner.rect.max().y - inner.radius * 0.15f - size.y};
        RoundedRect{{corner, size}, size.y}.Fill(brush, white.WithAlpha(white.a * 0.9f));
    }
}

}  // namespace

EnumNames<Relief> NamesOf(Relief) {
    using enum Relief;
    return {{"flat", Flat}, {"inked", Inked}, {"card", Card}, {"button", Button}, {"bar", Bar}, {"rim", Rim}};
}

void PanelStyle::PaintPanel(const Brush& brush, Rect rect, float radius, Color color) const {
    const Shades shades = ShadesOf(tone);
    const Color ink = kInk.WithAlpha(color.a);
    const bool isRaised = relief == Relief::Card || relief == Relief::Button;
    // Corners must not be rounder than half the shorter side, so a radius of 40 on a wide panel
    // that is 50 high becomes 25.
    const RoundedRect whole{rect, std::min({radius, rect.size.x / 2, rect.size.y / 2})};
    RoundedRect face = whole;
    if (isRaised) {
        const float drop = std::min(8.0f, rect.size.y / 10);
        const RoundedRect shadow{{rect.position - Vector2(0, drop), rect.size}, whole.radius};
        shadow.Fill(brush.Cropped(shadow.Bottom(drop)), ink.WithAlpha(ink.a * kShadowOpacity));
    }
    // No layer reaches far under the next, so that a panel keeps its colours while it fades.
    if (isRaised || relief == Relief::Inked) {
        // For a border of 6 the stroke is 9 while the face is inset by 6; the surplus of 3 keeps a
        // gap from opening between outline and face.
        whole.Fill(brush, ink).stroke = border * 1.5f;
        face = whole.Inset(border);
    }
    if (isRaised && lip > 0) {
        face.Fill(brush.Cropped(face.Bottom(lip)), shades.lip * color);
        face = face.WithoutBottom(lip);
    }
    face.Fill(brush, top.value_or(shades.top) * color, base.value_or(shades.base) * color).stroke =
        relief == Relief::Rim ? border : 0;
    if (relief == Relief::Button || relief == Relief::Bar) {
        PaintGloss(brush, face, kWhite.WithAlpha(color.a), relief == Relief::Button);
    }
}

}  // namespace engine
