/*
 * Copies one table row of settings onto a material, the row being picked by the numeric value of
 * the mode. Every setting is written on each call, so the result does not depend on the mode the
 * material had before.
 */
#include "game/feedback/StandardShaderUtils.h"

#include <array>

#include "engine/render/Material.h"

namespace vandoly {
namespace {

// The engine's blend factors.
constexpr int kZero = 0, kOne = 1, kSrcAlpha = 5, kOneMinusSrcAlpha = 10;

struct ModeSettings {
  int srcBlend, dstBlend, zWrite;
  const char* keyword;  // the one alpha keyword switched on, or null
  int renderQueue;      // -1 = the shader's own
};

constexpr std::array<const char*, 3> kAlphaKeywords{"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"};

// The mode's value is the index here, so the rows must stay in the order of BlendMode.
constexpr std::array<ModeSettings, 4> kModes{{
    {kOne, kZero, 1, nullptr, -1},                               // Opaque
    {kOne, kZero, 1, "_ALPHATEST_ON", 2450},                     // Cutout
    {kSrcAlpha, kOneMinusSrcAlpha, 0, "_ALPHABLEND_ON", 3000},   // Fade
    {kOne, kOneMinusSrcAlpha, 0, "_ALPHAPREMULTIPLY_ON", 3000},  // Transparent
}};

}  // namespace

void StandardShaderUtils::ChangeRenderMode(engine::Material& standardShaderMaterial, BlendMode blendMode) {
  const auto index = static_cast<size_t>(blendMode);
  // A negative mode turns into a huge index in the cast, so this one test catches both ends.
  if (index >= kModes.size()) return;
  const ModeSettings& mode = kModes[index];
  engine::Material& m = standardShaderMaterial;
  m.setInt("_SrcBlend", mode.srcBlend);
  m.setInt("_DstBlend", mode.dstBlend);
  m.setInt("_ZWrite", mode.zWrite);
  // The unused keywords are switched off too; otherwise going from Fade to Cutout would leave
  // _ALPHABLEND_ON set.
  for (const char* keyword : kAlphaKeywords) {
    // Null is tested first because a string_view must not be built from a null pointer.
    if (mode.keyword && std::string_view(mode.keyword) == keyword)
      m.enableKeyword(keyword);
    else
      m.disableKeyword(keyword);
  }
  m.setRenderQueue(mode.renderQueue);
}

}  // namespace vandoly
