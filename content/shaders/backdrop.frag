// The interface's large plain quads, spared the edges and effects of interface.frag.
uniform sampler2D uColors;
in vec3 vTexture;
in vec4 vColor;
flat in vec4 vShape;
out vec4 oColor;

void main() {
    oColor = vColor;
    if (vShape.z > .5) oColor *= textureLod(uColors, vTexture.xy, 0.);
}
