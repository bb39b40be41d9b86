/*
 * Holds the GLSL sources of the three built-in programs, builds them, and maps a material's shader
 * name to a shading look. Attribute locations are fixed in the sources and match those GlGeometry
 * sets up: 0 position, 1 normal, 2 uv, 3 colour. A program that fails to build does not stop the
 * others; it is simply not valid().
 */
#include "engine/draw/GlPrograms.h"

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// The world position is passed on because the highlight and the fog need the distance and
// direction to the camera. Normals go through their own matrix, as uModel would skew them under
// uneven scaling.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureTransform;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
  gl_Position = uViewProjection * world;
}
)";

// The uShading values 1 and 2 match Shading::Toon and Shading::Unlit. Back faces use the flipped
// normal, so both sides of a surface can be lit. In the toon look a facing of 0.3 falls in the
// middle band and takes 0.6 of the light. In the standard look glossiness 0.5 gives the exponent
// 2^6 = 64, and glossiness 0 removes the highlight. Emission is added before the fog, so fog hides
// it too: density 0.1 at distance 10 gives d = 1 and keeps about 37% of the surface colour.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uMainTex;
uniform bool uHasTexture;
uniform int uShading;
uniform vec3 uToLight;  // unit vector towards the main light
uniform vec3 uLightColor;  // colour x intensity; black without a light
uniform vec3 uAmbient;
uniform float uGlossiness;
uniform vec3 uCameraPosition;
uniform bool uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uCutoff;  // below this alpha a fragment is dropped; < 0 never
out vec4 fragColor;
void main() {
  vec4 albedo = uColor;
  if (uHasTexture) albedo *= texture(uMainTex, vUv);
  if (albedo.a < uCutoff) discard;
  vec3 shaded = albedo.rgb;
  if (uShading != 2) {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = max(dot(n, uToLight), 0.0);
    if (uShading == 1) {
      float band = facing > 0.5 ? 1.0 : (facing > 0.05 ? 0.6 : 0.3);
      shaded = albedo.rgb * (uAmbient + uLightColor * band);
    } else {
      vec3 toEye = normalize(uCameraPosition - vWorld);
      vec3 halfway = normalize(uToLight + toEye);
      float highlight = pow(max(dot(n, halfway), 0.0), exp2(1.0 + 10.0 * uGlossiness)) * uGlossiness;
      shaded = albedo.rgb * (uAmbient + uLightColor * facing) + uLightColor * highlight * step(0.0, facing) * 0.5;
    }
  }
  shaded += uEmission;
  if (uFog) {
    float d = uFogDensity * length(uCameraPosition - vWorld);
    shaded = mix(uFogColor, shaded, clamp(exp(-d * d), 0.0, 1.0));
  }
  fragColor = vec4(shaded, albedo.a);
}
)";

// There is no model matrix here: positions must already be in the space that uViewProjection
// takes.
constexpr const char* kColouredVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Mode 2 leaves the vertex colour's rgb alone and scales only its alpha, so the texture acts as a
// coverage mask.
constexpr const char* kColouredFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uTextureMode;  // 0 none, 1 colour texture, 2 alpha from the red channel
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (uTextureMode == 1) c *= texture(uTexture, vUv);
  else if (uTextureMode == 2) c.a *= texture(uTexture, vUv).r;
  fragColor = c;
}
)";

// Reads only the position and uses the same uModel and uViewProjection names as the lit program.
constexpr const char* kFallbackVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kFallbackFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

GlPrograms::GlPrograms()
    : lit("Standard", kLitVertex, kLitFragment),
      coloured("UI/Default", kColouredVertex, kColouredFragment),
      fallback("Fallback", kFallbackVertex, kFallbackFragment) {}

// A missing material or shader counts as standard. Toon is tested first, so "Unlit/Toon" is toon
// and not unlit; the match is case-sensitive, and "MyToon" is standard because its "Toon" neither
// starts the name nor follows a slash.
Shading GlPrograms::shadingOf(const Material* material) {
  if (!material || !material->shader()) return Shading::Standard;
  const std::string_view name = material->shader()->name;
  if (name.starts_with("Toon") || contains(name, "/Toon")) return Shading::Toon;
  if (name.starts_with("Unlit") || name.starts_with("UI/")) return Shading::Unlit;
  return Shading::Standard;
}

}  // namespace engine
