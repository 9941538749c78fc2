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
out vec4 oColor;

// How many pixels a point lies inside a rounded rectangle.
float depthIn(vec2 point, vec2 halfSize, float radius) {
    vec2 corner = abs(point) - halfSize + radius;
    return radius - length(max(corner, 0.)) - min(max(corner.x, corner.y), 0.);
}

void main() {
    vec4 color = vColor;
    float depth;
    if (vShape.z > 1.5) {
        depth = textureLod(uGlyphs, vTexture.xy, 0.).r - vEdge.x;
    } else {
        depth = depthIn(vPoint, vShape.xy, vEdge.x);
        depth = min(depth, vEdge.y - depth);
        if (vShape.z > .5) color *= textureLod(uColors, vTexture.xy, 0.);
    }
    float cover = clamp(depth * vEdge.z + .5, 0., 1.);
    // A soft edge is a glow, which fades like light.
    if (vEdge.z < 1. && vShape.z < .5) cover *= cover;
    cover *= clamp(depthIn(gl_FragCoord.xy - vClip.xy, vClip.zw, vEdge.w) + .5, 0., 1.);

    color.rgb = mix(color.rgb, vWash.rgb * color.a, vWash.a);
    color.rgb = mix(color.rgb, color.aaa, vShape.w * clamp(2. - 2. * abs(vTexture.z), 0., 1.));
    oColor = color * cover;
}
