#pragma once
// The built-in programs:
//   lit       meshes with the material's colour, main texture and emission,
//             lit by the main light and the ambient light, with fog. Shading
//             0 is the standard look (diffuse with a glossy highlight), 1 the
//             toon look (light in three flat bands, no highlight), 2 unlit.
//   coloured  vertex colours times an optional texture (or an 8-bit alpha
//             atlas for text): canvases, lines, trails and particles.
//   fallback  one flat colour, for what a broken program would have drawn.
#include "engine/draw/GlProgram.h"

namespace engine {

class Material;

enum class Shading { Standard = 0, Toon = 1, Unlit = 2 };

struct GlPrograms {
  GlPrograms();

  // Which look a material's shader gives (by the shader's name: "Toon..."
  // or ".../Toon..." is toon, "Unlit..." or "UI/..." unlit, others standard).
  static Shading shadingOf(const Material* material);

  GlProgram lit;
  GlProgram coloured;
  GlProgram fallback;
};

}  // namespace engine
