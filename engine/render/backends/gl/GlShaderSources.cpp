#include "engine/render/backends/gl/GlShaderSources.h"

namespace eng {

// Lighting and fog are worked out per vertex and interpolated: the scenes are lit by a sun, an
// ambient term and a few point lights, with no highlights, so per-vertex light looks the same on
// their meshes and costs a fraction of per-pixel light in a software rasterizer. The vertex colour is
// multiplied by the light before it is interpolated, and a variant passes only what its material
// uses (texture coordinates when it has a texture, the back faces' light when it is two-sided): in a
// software rasterizer every interpolated value costs time for each triangle and each pixel.
const char* GlShaderSources::meshVertex() {
  return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
layout(location = 4) in mat4 aModel;
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uCameraPos;
uniform int uFogMode;     // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams;  // density, start, end
#ifdef TEXTURED
uniform vec4 uMainTexST;
out vec2 vUV;
#endif
#ifdef LIT
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // the way the light travels, world
uniform vec3 uSunColor;      // colour times intensity; black without a sun
uniform int uPointCount;
uniform vec4 uPointPositionRange[4];
uniform vec3 uPointColor[4];
#ifdef TWO_SIDED
out vec3 vTintBack;  // the vertex colour times the back faces' light
#endif
#endif
out vec4 vTint;  // the vertex colour, times the front faces' light when lit
out float vFogKeep;
#ifdef LIT
vec3 lightFor(vec3 n, vec3 worldPos) {
  vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDirection), 0.0);
  for (int i = 0; i < uPointCount; ++i) {
    vec3 toLight = uPointPositionRange[i].xyz - worldPos;
    float d = length(toLight);
    float fall = clamp(1.0 - d / max(uPointPositionRange[i].w, 1e-4), 0.0, 1.0);
    light += uPointColor[i] * fall * fall * max(dot(n, toLight / max(d, 1e-4)), 0.0);
  }
  return light;
}
#endif
void main() {
#ifdef INSTANCED
  mat4 model = aModel;
  mat3 normalMatrix = mat3(model);
#else
  mat4 model = uModel;
  mat3 normalMatrix = uNormalMatrix;
#endif
  vec4 world = model * vec4(aPosition, 1.0);
#ifdef TEXTURED
  vUV = aUV * uMainTexST.xy + uMainTexST.zw;
#endif
  vTint = aColor;
#ifdef LIT
  vec3 n = normalMatrix * aNormal;
  n = dot(n, n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0);
  vTint.rgb *= lightFor(n, world.xyz);
#ifdef TWO_SIDED
  vTintBack = aColor.rgb * lightFor(-n, world.xyz);
#endif
#endif
  float keep = 1.0;
  if (uFogMode != 0) {
    float d = length(world.xyz - uCameraPos);
    if (uFogMode == 1) keep = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4);
    else if (uFogMode == 2) keep = exp(-uFogParams.x * d);
    else keep = exp(-(uFogParams.x * d) * (uFogParams.x * d));
  }
  vFogKeep = clamp(keep, 0.0, 1.0);
  gl_Position = uProjection * (uView * world);
}
)";
}

const char* GlShaderSources::meshFragment() {
  return R"(#version 330 core
in vec4 vTint;
in float vFogKeep;
#ifdef TEXTURED
in vec2 vUV;
uniform sampler2D uMainTex;
#endif
#ifdef LIT
#ifdef TWO_SIDED
in vec3 vTintBack;
#endif
uniform vec3 uEmission;
#endif
out vec4 fragColor;
uniform vec4 uColor;
uniform float uCutoff;
uniform vec3 uFogColor;
void main() {
  vec4 tint = vTint;
#if defined(LIT) && defined(TWO_SIDED)
  if (!gl_FrontFacing) tint.rgb = vTintBack;
#endif
#ifdef TEXTURED
  vec4 albedo = texture(uMainTex, vUV) * uColor * tint;
#else
  vec4 albedo = uColor * tint;
#endif
#ifdef CUTOUT
  if (albedo.a < uCutoff) discard;
#endif
  vec3 rgb = albedo.rgb;
#ifdef LIT
  rgb += uEmission;
#endif
  fragColor = vec4(mix(uFogColor, rgb, vFogKeep), albedo.a);
}
)";
}

// The sky is a dome of directions around the camera, drawn on the far plane: its colour is worked out
// per vertex (the dome's rings crowd near the horizon, where the gradient changes fastest), so a
// pixel of sky costs no more than an interpolation.
const char* GlShaderSources::skyVertex() {
  return R"(#version 330 core
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewProjection;
uniform vec3 uCameraPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec3 vColor;
void main() {
  float h = aDirection.y;
  vColor = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uGround, pow(-h, 0.35));
  vec4 p = uViewProjection * vec4(uCameraPos + aDirection, 1.0);
  gl_Position = p.xyww;
}
)";
}

const char* GlShaderSources::skyFragment() {
  return R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor, 1.0);
}
)";
}

const char* GlShaderSources::particleVertex() {
  // There is no model matrix, so positions must already be in world space.
  return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
}

const char* GlShaderSources::particleFragment() {
  return R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uTint;
void main() {
  fragColor = texture(uMainTex, vUV) * vColor * uTint;
}
)";
}

const char* GlShaderSources::uiVertex() {
  // Pixels map to clip space without a vertical flip, so y counts up from the bottom: on an 800 by
  // 600 screen (400, 150) lands at (0, -0.5).
  return R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

const char* GlShaderSources::uiFragment() {
  // With a white texture this yields the plain vertex colour.
  return R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uMainTex;
void main() {
  fragColor = texture(uMainTex, vUV) * vColor;
}
)";
}

}  // namespace eng
