/*
 * Packs bitmaps into texture pages, shelf by shelf, and answers with their texture coordinates.
 * Add frames a bitmap, lets ShelfFor pick or open a shelf, uploads there and moves the shelf's
 * free corner to the right. AddPage and Upload work on the bound texture, and the destructor too
 * needs a current context.
 */
#include "platform/ui/Atlas.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kBorder = 1;  // pixels

/// Repeats the outermost pixels, so that filtering at an edge never reads a neighbour.
Bitmap WithBorder(const Bitmap& bitmap, int channels) {
    Bitmap framed{bitmap.size + 2 * kBorder, {}};
    framed.bytes.reserve(framed.size.x * framed.size.y * channels);
    const int rowLength = bitmap.size.x * channels;
    for (int y = -kBorder; y < bitmap.size.y + kBorder; ++y) {
        const auto row = bitmap.bytes.begin() + std::clamp(y, 0, bitmap.size.y - 1) * rowLength;
        framed.bytes.insert(framed.bytes.end(), row, row + channels);
        framed.bytes.insert(framed.bytes.end(), row, row + rowLength);
        framed.bytes.insert(framed.bytes.end(), row + rowLength - channels, row + rowLength);
    }
    return framed;
}

}  // namespace

Atlas::~Atlas() {
    glDeleteTextures(static_cast<GLsizei>(_pages.size()), _pages.data());
}

Atlas::Cell Atlas::Add(const Bitmap& bitmap) {
    const Bitmap framed = WithBorder(bitmap, _format == Format::Rgba ? 4 : 1);
    Shelf& shelf = ShelfFor(framed.size);
    glBindTexture(GL_TEXTURE_2D, shelf.texture);
    Upload(shelf.free, framed);
    // Rows go from the top, so the height is negative: a 10 by 20 bitmap framed at (0, 0) gets the
    // bottom left (1, 21) and the size (10, -20), in texels.
    const Vector2 bottomLeft = shelf.free + kBorder + Vector2Int(0, bitmap.size.y);
    shelf.free.x += framed.size.x;
    constexpr float kTexel = 1.0f / kPageSize;
    return {shelf.texture, {bottomLeft * kTexel, Vector2(bitmap.size.x, -bitmap.size.y) * kTexel}};
}

Atlas::Shelf& Atlas::ShelfFor(Vector2Int size) {
    for (Shelf& shelf : _shelves) {
        // A bitmap must fill more than half of the height, or low ones would waste a tall shelf:
        // one of 50 takes heights 26 to 50.
        if (size.y <= shelf.height && size.y * 2 > shelf.height && shelf.free.x + size.x <= kPageSize) {
            return shelf;
        }
    }
    // The used height starts at a full page, so the first bitmap makes the first page here.
    if (_usedHeight + size.y > kPageSize) {
        AddPage();
    }
    _shelves.push_back({_pages.back(), {0, _usedHeight}, size.y});
    _usedHeight += size.y;
    return _shelves.back();
}

void Atlas::AddPage() {
    glGenTextures(1, &_pages.emplace_back());
    glBindTexture(GL_TEXTURE_2D, _pages.back());
    glTexStorage2D(GL_TEXTURE_2D, 1, _format == Format::Rgba ? GL_RGBA8 : GL_R8, kPageSize, kPageSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _usedHeight = 0;
}

void Atlas::Upload(Vector2Int corner, const Bitmap& bitmap) const {
    // The default alignment of four bytes would skew grey rows whose width is no multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y,
                    _format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bitmap.bytes.data());
}

}  // namespace engine
