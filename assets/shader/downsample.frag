#version 440

// Shrinks an image without shimmer: the mean of four samples, `stride` off the centre.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 stride;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 across = vec2(stride.x, -stride.y);
    vec4 sum = texture(source, qt_TexCoord0 + stride) + texture(source, qt_TexCoord0 - stride) +
               texture(source, qt_TexCoord0 + across) + texture(source, qt_TexCoord0 - across);
    fragColor = 0.25 * sum * qt_Opacity;
}
