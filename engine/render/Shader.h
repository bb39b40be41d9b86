#pragma once
// A shader as a named record: the properties it declares, with their
// defaults, and its render queue. Materials take their property set and
// default queue from it. Nothing is compiled or drawn.
//
// Shaders are found by name: the built-in "Standard" shader, shaders added
// with `Shader::add`, then the current World's content file
// "Shaders/<name>.json" (so "Custom/Toon" is content/Shaders/Custom/Toon.json):
//
//   {"asset": "Shader", "fields": {"name": "Custom/Toon", "renderQueue": 2000,
//    "colors": {"_Color": [1, 1, 1, 1], "_RimColor": [1, 1, 1, 1]},
//    "floats": {"_RimGlow": 0.5, "_ZWrite": 1},
//    "vectors": {}, "textures": ["_MainTex"]}}
//
// "floats" holds integer properties too; a material reads either kind from it.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/PropertyTable.h"

namespace engine {

enum class ShaderPropertyKind { Color, Vector, Float, Texture };

// "colour", "vector", "number", "texture": for messages.
const char* shaderPropertyKindName(ShaderPropertyKind kind);

class Shader : public Object {
 public:
  static constexpr int kGeometryQueue = 2000;

  std::string name;
  int renderQueue = kGeometryQueue;
  PropertyTable<Color> colors;  // declared colour properties and their defaults
  PropertyTable<float> floats;  // floats and ints
  PropertyTable<Vec4> vectors;
  std::vector<std::string> textures;  // texture properties (default: none)

  bool declares(ShaderPropertyKind kind, std::string_view property) const;

  // The shader of that name, or null (logged once per name) when there is
  // none.
  static Shader* find(std::string_view name);
  // Built in: "_Color" (white), "_EmissionColor" (black), "_MainTex",
  // "_Cutoff" (0.5), "_Glossiness" (0.5), "_Metallic" (0), "_Mode" (0),
  // "_SrcBlend" (1), "_DstBlend" (0), "_ZWrite" (1); queue 2000.
  static Shader& standard();
  // Keeps the shader for the rest of the run, findable by its name; a later
  // shader of the same name takes its place for later lookups.
  static Shader& add(std::unique_ptr<Shader> shader);

  // True the first time a missing property of this shader is reported, so a
  // per-frame setter logs its mistake once.
  bool firstReportOf(ShaderPropertyKind kind, std::string_view property) const;

 private:
  mutable std::set<std::string> reported_;
};

}  // namespace engine
