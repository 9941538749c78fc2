// The interface: rounded rectangles, sprites and glyphs, placed in pixels from the bottom left.
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aShape;
layout(location = 2) in vec4 aEdge;
layout(location = 3) in vec4 aTexture;
layout(location = 4) in vec4 aClip;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aWash;
layout(location = 7) in vec4 aOutline;
layout(location = 8) in vec4 aGlyph;
uniform vec2 uScreen;
out vec2 vPoint;
out vec3 vTexture;
out vec4 vColor;
flat out vec4 vShape;  // half the size, the kind of fill, the strength of the shine
flat out vec4 vEdge;
flat out vec4 vClip;
flat out vec4 vWash;
flat out vec4 vOutline;
flat out vec4 vGlyph;

void main() {
    gl_Position = vec4(aPosition.xy / uScreen * 2. - aPosition.z, 0., aPosition.z);
    vPoint = aShape.xy;
    vTexture = aTexture.xyz;
    vColor = aColor;
    vShape = vec4(aShape.zw, aPosition.w, aTexture.w);
    vEdge = aEdge;
    vClip = aClip;
    vWash = aWash;
    vOutline = aOutline;
    vGlyph = aGlyph;
}
