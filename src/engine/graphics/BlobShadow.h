#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/Visual.h"

namespace engine {

/// A soft ellipse on the floor beneath its object, which turns and grows with it.
class BlobShadow final : public Visual {
public:
    static void Describe(Fields<BlobShadow>& fields);

    void setSize(Vector2 size) { _size = size; }

    void Draw(Viewer& viewer) override;

private:
    Vector2 _size{1, 1};  // width and length, in the object's units
    float _opacity = 1;
};

}  // namespace engine
