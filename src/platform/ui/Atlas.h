#pragma once

#include "platform/ui/Bitmap.h"

namespace engine {

/// Packs bitmaps into shelves of large textures, so that the interface is drawn in few calls.
class Atlas {
public:
    static constexpr int kPageSize = 2048;

    enum class Format { Grey, Rgba };

    /// Where a bitmap went.
    struct Cell {
        unsigned texture = 0;
        Rect area;  // texture coordinates of the bitmap's bottom left, and the way to its top right

        Vector2 At(Vector2 share) const { return area.position + area.size * share; }
    };

    explicit Atlas(Format format) : _format(format) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    Cell Add(const Bitmap& bitmap);

private:
    struct Shelf {
        unsigned texture;
        Vector2Int free;  // the top left of its unused part
        int height;
    };

    Shelf& ShelfFor(Vector2Int size);
    void AddPage();
    void Upload(Vector2Int corner, const Bitmap& bitmap) const;

    Format _format;
    std::vector<unsigned> _pages;
    std::vector<Shelf> _shelves;
    int _usedHeight = kPageSize;  // of the last page
};

}  // namespace engine
