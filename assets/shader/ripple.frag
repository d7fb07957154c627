#version 440

// A ring of waves that spreads from `startPos`, as from a pebble in a pond. Lengths are in screen heights.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 startPos;
    float aspect;
    float time;
    float distanceFactor;
    float timeFactor;
    float totalFactor;
    float waveWidth;
    float curWaveDis;
};
layout(binding = 1) uniform sampler2D source;

const float Refraction = 0.014;
const float Gleam = 0.09;

void main() {
    vec2 stretch = vec2(aspect, 1.0);
    vec2 outward = (qt_TexCoord0 - startPos) * stretch;
    float radius = max(length(outward), 1e-4);
    float ring = 1.0 - smoothstep(0.0, waveWidth, abs(radius - curWaveDis));
    float slope = sin(radius * distanceFactor + time * timeFactor) * ring * totalFactor;
    vec4 colour = texture(source, qt_TexCoord0 + outward / radius / stretch * slope * Refraction);
    fragColor = vec4(colour.rgb + Gleam * slope * colour.a, colour.a) * qt_Opacity;
}
