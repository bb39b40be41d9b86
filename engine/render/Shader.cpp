/*
 * Keeps the process-wide list of shaders and resolves names against it, falling back to the
 * current World's content. A lookup makes sure the built-in shader is registered, searches the
 * list from newest to oldest, then tries content, and logs a name that is still unresolved once.
 * Each shader also remembers which missing properties were already reported on it.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const TypeRegistration<Shader, Object> registration("Shader", [](auto& t) {
  t.field("name", &Shader::name)
      .field("renderQueue", &Shader::renderQueue)
      .field("colors", &Shader::colors)
      .field("floats", &Shader::floats)
      .field("vectors", &Shader::vectors)
      .field("textures", &Shader::textures);
});

struct Library {
  std::vector<std::unique_ptr<Shader>> shaders;  // later ones win
  std::set<std::string, std::less<>> reportedMissing;
};

// A function-local static is built on first use, so add() works even when called from another
// file's static initialiser.
Library& library() {
  static Library lib;
  return lib;
}

std::unique_ptr<Shader> makeStandard() {
  auto s = std::make_unique<Shader>();
  s->name = "Standard";
  s->colors.set("_Color", Color::white);
  s->colors.set("_EmissionColor", Color::black);
  s->floats.set("_Cutoff", 0.5f);
  s->floats.set("_Glossiness", 0.5f);
  s->floats.set("_Metallic", 0.0f);
  s->floats.set("_Mode", 0.0f);
  s->floats.set("_SrcBlend", 1.0f);
  s->floats.set("_DstBlend", 0.0f);
  s->floats.set("_ZWrite", 1.0f);
  s->textures.push_back("_MainTex");
  return s;
}

// The shader record at "Shaders/<name>" of the current World's content.
Shader* fromContent(std::string_view name) {
  // The content library is only consulted while a World exists; without one the lookup simply
  // finds nothing.
  if (!World::current()) return nullptr;
  const std::string path = "Shaders/" + std::string(name);
  try {
    Object* loaded = ContentLibrary::current().load(path);
    if (!loaded) return nullptr;
    if (auto* shader = dynamic_cast<Shader*>(loaded)) return shader;
    Log::error("Resource \"" + path + "\" is not a shader");
  } catch (const ContentError& e) {
    Log::error(e.what());
  }
  return nullptr;
}

}  // namespace

const char* shaderPropertyKindName(ShaderPropertyKind kind) {
  switch (kind) {
    case ShaderPropertyKind::Color: return "colour";
    case ShaderPropertyKind::Vector: return "vector";
    case ShaderPropertyKind::Float: return "number";
    case ShaderPropertyKind::Texture: return "texture";
  }
  return "";
}

bool Shader::declares(ShaderPropertyKind kind, std::string_view property) const {
  switch (kind) {
    case ShaderPropertyKind::Color: return colors.contains(property);
    case ShaderPropertyKind::Vector: return vectors.contains(property);
    case ShaderPropertyKind::Float: return floats.contains(property);
    case ShaderPropertyKind::Texture: return std::find(textures.begin(), textures.end(), property) != textures.end();
  }
  return false;
}

bool Shader::firstReportOf(ShaderPropertyKind kind, std::string_view property) const {
  // The kind is part of the key, so "colour _Tint" and "number _Tint" are reported separately;
  // insert().second is true only for a new key.
  return reported_.insert(std::string(shaderPropertyKindName(kind)) + " " + std::string(property)).second;
}

Shader& Shader::standard() {
  // The static reference is initialised once, so repeated calls add no second copy.
  static Shader& builtIn = add(makeStandard());
  return builtIn;
}

Shader& Shader::add(std::unique_ptr<Shader> shader) {
  library().shaders.push_back(std::move(shader));
  // The list holds pointers, so this reference stays valid when the vector grows.
  return *library().shaders.back();
}

Shader* Shader::find(std::string_view name) {
  standard();
  auto& shaders = library().shaders;
  // Walking backwards lets the most recently added shader of a given name win.
  for (auto it = shaders.rbegin(); it != shaders.rend(); ++it)
    if ((*it)->name == name) return it->get();
  if (Shader* loaded = fromContent(name)) return loaded;
  if (library().reportedMissing.insert(std::string(name)).second)
    Log::error("Shader \"" + std::string(name) + "\" not found");
  return nullptr;
}

}  // namespace engine
