#version 440

// One pass of a Gaussian blur: seven samples along a line, `stride` apart.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 stride;
};
layout(binding = 1) uniform sampler2D source;

vec4 pairAt(float strides) {
    return texture(source, qt_TexCoord0 - strides * stride) + texture(source, qt_TexCoord0 + strides * stride);
}

void main() {
    vec4 sum = 0.4 * texture(source, qt_TexCoord0) + 0.22 * pairAt(1.0) + 0.065 * pairAt(2.0) + 0.015 * pairAt(3.0);
    fragColor = sum * qt_Opacity;
}
