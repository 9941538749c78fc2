#pragma once

#include "engine/graphics/shapes/VectorShape.h"

namespace engine {

/// A level area with a solid edge that fills as something draws near. Its colour's alpha fades all of it.
class Telegraph : public VectorShape {
public:
    static void Describe(Fields<Telegraph>& fields);

    Telegraph() { _color = Color::Hex(0xFF2E4E); }

    float progress() const { return _progress; }
    void setProgress(float progress) { _progress = progress; }

protected:
    /// Draws a zone or a lane, `halfSize` being half its width and length.
    void ShowArea(Viewer& viewer, Decal decal, Vector2 halfSize) const;

private:
    float _progress = 0;
    float _emptyOpacity = 1;  // thins the part that has not filled yet
};

/// A circle round its object that fills from the centre.
class FillingDisc final : public Telegraph {
public:
    static void Describe(Fields<FillingDisc>& fields);

    float radius() const { return _radius; }
    void setRadius(float radius) { _radius = radius; }

    void Draw(Viewer& viewer) override;

private:
    float _radius = 1;
};

/// A lane of running chevrons ahead of its object that fills towards the far end.
class FillingLane final : public Telegraph {
public:
    static void Describe(Fields<FillingLane>& fields);

    float length() const { return _length; }
    float width() const { return _width; }

    void Draw(Viewer& viewer) override;

private:
    float _length = 5;
    float _width = 1;
};

}  // namespace engine
