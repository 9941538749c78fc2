// Everything is premultiplied; blend with ONE, ONE_MINUS_SRC_ALPHA.
uniform sampler2D uColors;
uniform sampler2D uGlyphs;
in vec2 vPoint;
in vec3 vTexture;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vEdge;  // radius (for a glyph, the field's value at its edge), stroke, sharpness, the clip's radius
flat in vec4 vClip;
flat in vec4 vWash;
flat in vec4 vOutline;  // a glyph's outline colour
// The field's value at a glyph's outline edge; how far up the outline's lower copy reads; the cell's span.
flat in vec4 vGlyph;
out vec4 oColor;

// How many pixels a point lies inside a rounded rectangle.
float depthIn(vec2 point, vec2 halfSize, float radius) {
    vec2 corner = abs(point) - halfSize + radius;
    return radius - length(max(corner, 0.)) - min(max(corner.x, corner.y), 0.);
}

// A glyph's distance field, which is nothing outside its own cell of the atlas.
float fieldAt(vec2 point) {
    if (point.y < min(vGlyph.z, vGlyph.w) || point.y > max(vGlyph.z, vGlyph.w)) return 0.;
    return textureLod(uGlyphs, point, 0.).r;
}

void main() {
    vec4 color = vColor;
    float cover = 1.;
    if (vShape.z > 1.5) {
        // Face over outline in one: a label that fades keeps its colours.
        float field = fieldAt(vTexture.xy);
        float face = clamp((field - vEdge.x) * vEdge.z + .5, 0., 1.);
        float inked = max(field, fieldAt(vTexture.xy + vec2(0., vGlyph.y)));
        float outline = clamp((inked - vGlyph.x) * vEdge.z + .5, 0., 1.);
        color = color * face + vOutline * (outline * (1. - face));
    } else {
        float depth = depthIn(vPoint, vShape.xy, vEdge.x);
        depth = min(depth, vEdge.y - depth);
        if (vShape.z > .5) color *= textureLod(uColors, vTexture.xy, 0.);
        cover = clamp(depth * vEdge.z + .5, 0., 1.);
        // A soft edge is a glow, which fades like light.
        if (vEdge.z < 1. && vShape.z < .5) cover *= cover;
    }
    cover *= clamp(depthIn(gl_FragCoord.xy - vClip.xy, vClip.zw, vEdge.w) + .5, 0., 1.);

    color.rgb = mix(color.rgb, vWash.rgb * color.a, vWash.a);
    color.rgb = mix(color.rgb, color.aaa, vShape.w * clamp(2. - 2. * abs(vTexture.z), 0., 1.));
    oColor = color * cover;
}
