/*
 * Holds a material's own property values on top of the defaults its shader declares. Named getters
 * and setters first pass through check(), which accepts a property that the shader declares or the
 * material already holds; colours, floats and vectors then read the own value before the shader's.
 * Setters write to the material's tables only, so a shader shared by several materials keeps its
 * defaults. Keywords and the render queue are kept beside these tables and are copied with them.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const TypeRegistration<Material, Object> registration("Material", [](auto& t) {
  t.field("name", &Material::name)
      .property("shader", &Material::shaderName, &Material::setShaderByName)
      .property("renderQueue", &Material::ownRenderQueue, &Material::setRenderQueue)
      .property("colors", &Material::colorTable, &Material::setColorTable)
      .property("floats", &Material::floatTable, &Material::setFloatTable)
      .property("vectors", &Material::vectorTable, &Material::setVectorTable)
      .property("textures", &Material::textureTable, &Material::setTextureTable)
      .property("mainTextureOffset", &Material::mainTextureOffset, &Material::setMainTextureOffset)
      .property("mainTextureScale", &Material::mainTextureScale, &Material::setMainTextureScale)
      .property("keywords", &Material::shaderKeywords, &Material::setShaderKeywords);
});

// Scale sits in x and y, offset in z and w.
constexpr Vec4 kIdentityTextureTransform{1.0f, 1.0f, 0.0f, 0.0f};
constexpr int kMaxRenderQueue = 5000;

// The material's own value, else the shader's default; the property exists in one of them.
template <typename T>
const T& ownOrDeclared(const PropertyTable<T>& own, const PropertyTable<T>& declared, std::string_view property) {
  // Valid only after check() has passed for the same kind and name, since the shader's entry is
  // dereferenced without a test.
  if (const T* value = own.find(property)) return *value;
  return *declared.find(property);
}

}  // namespace

Material::Material() : Material(nullptr) {}

Material::Material(Shader* shader, std::string name) : name(std::move(name)), shader_(shader) {}

std::unique_ptr<Material> Material::instantiate(const Material& original) { return original.copy(original.name + "(Clone)"); }

// The shader is passed on separately because copyPropertiesFromMaterial() leaves it out. It is the
// resolved one, so copying a material without a shader sets the standard shader on the copy.
std::unique_ptr<Material> Material::copy(std::string copyName) const {
  auto out = std::make_unique<Material>(shader(), std::move(copyName));
  out->copyPropertiesFromMaterial(*this);
  return out;
}

// The fallback means the result is never null, which the other methods rely on when they
// dereference it directly.
Shader* Material::shader() const {
  Shader* s = shader_.get();
  return s ? s : &Shader::standard();
}

// Own values stay when the shader changes, including those the new shader does not declare;
// exists() still finds them.
void Material::setShader(Shader* shader) {
  if (!shader) {
    Log::error("Material \"" + name + "\": cannot set a null shader");
    return;
  }
  shader_ = shader;
}

// An unknown name leaves the current shader in place.
void Material::setShaderByName(const std::string& shaderName) {
  if (Shader* found = Shader::find(shaderName)) shader_ = found;
}

bool Material::exists(ShaderPropertyKind kind, std::string_view property) const {
  if (shader()->declares(kind, property)) return true;
  switch (kind) {
    case ShaderPropertyKind::Color: return colors_.contains(property);
    case ShaderPropertyKind::Vector: return vectors_.contains(property);
    case ShaderPropertyKind::Float: return floats_.contains(property);
    case ShaderPropertyKind::Texture: return textures_.contains(property);
  }
  return false;
}

// Whether to log is asked of the shader, not of this material, but the answer to the caller is
// false either way. Getters then return a neutral value and setters store nothing.
bool Material::check(ShaderPropertyKind kind, std::string_view property) const {
  if (exists(kind, property)) return true;
  if (shader()->firstReportOf(kind, property))
    Log::error("Material \"" + name + "\": shader \"" + shader()->name + "\" has no " +
               shaderPropertyKindName(kind) + " property \"" + std::string(property) + "\"");
  return false;
}

bool Material::hasProperty(std::string_view property) const {
  return exists(ShaderPropertyKind::Color, property) || exists(ShaderPropertyKind::Vector, property) ||
         exists(ShaderPropertyKind::Float, property) || exists(ShaderPropertyKind::Texture, property);
}

Color Material::getColor(std::string_view property) const {
  if (!check(ShaderPropertyKind::Color, property)) return Color::clear;
  return ownOrDeclared(colors_, shader()->colors, property);
}

void Material::setColor(std::string_view property, const Color& color) {
  if (check(ShaderPropertyKind::Color, property)) colors_.set(property, color);
}

float Material::getFloat(std::string_view property) const {
  if (!check(ShaderPropertyKind::Float, property)) return 0.0f;
  return ownOrDeclared(floats_, shader()->floats, property);
}

void Material::setFloat(std::string_view property, float value) {
  if (check(ShaderPropertyKind::Float, property)) floats_.set(property, value);
}

// Rounds to the nearest integer, halves away from zero: a stored 2.9999998 reads as 3, where a
// plain cast would give 2.
int Material::getInt(std::string_view property) const { return static_cast<int>(std::lround(getFloat(property))); }

// Integers share the float table, so they are exact only up to 16,777,216 in magnitude; beyond
// that, neighbouring values can merge.
void Material::setInt(std::string_view property, int value) { setFloat(property, static_cast<float>(value)); }

Vec4 Material::getVector(std::string_view property) const {
  if (!check(ShaderPropertyKind::Vector, property)) return Vec4(0.0f);
  return ownOrDeclared(vectors_, shader()->vectors, property);
}

void Material::setVector(std::string_view property, const Vec4& value) {
  if (check(ShaderPropertyKind::Vector, property)) vectors_.set(property, value);
}

// Unlike the other getters this has no shader default to fall back on: null can mean an unknown
// property or one with no texture set.
Texture* Material::getTexture(std::string_view property) const {
  if (!check(ShaderPropertyKind::Texture, property)) return nullptr;
  const Ref<Texture>* own = textures_.find(property);
  return own ? own->get() : nullptr;
}

void Material::setTexture(std::string_view property, Ref<Texture> texture) {
  if (check(ShaderPropertyKind::Texture, property)) textures_.set(property, texture);
}

// Does no check of its own, so callers run check() first. A texture whose transform was not set
// reads as scale 1, offset 0, and reading stores nothing.
Vec4 Material::textureTransform(std::string_view property) const {
  const Vec4* own = textureTransforms_.find(property);
  return own ? *own : kIdentityTextureTransform;
}

Vec2 Material::getTextureOffset(std::string_view property) const {
  if (!check(ShaderPropertyKind::Texture, property)) return Vec2(0.0f);
  const Vec4 t = textureTransform(property);
  return {t.z, t.w};
}

// Offset and scale share one vector, so the scale is read back and rewritten: scale (2, 2) with a
// new offset (0.5, 0) is stored as (2, 2, 0.5, 0).
void Material::setTextureOffset(std::string_view property, const Vec2& offset) {
  if (!check(ShaderPropertyKind::Texture, property)) return;
  Vec4 t = textureTransform(property);
  textureTransforms_.set(property, Vec4(t.x, t.y, offset.x, offset.y));
}

Vec2 Material::getTextureScale(std::string_view property) const {
  // An unknown property reads as scale 1, the value that changes nothing, as 0 does for offsets.
  if (!check(ShaderPropertyKind::Texture, property)) return Vec2(1.0f);
  const Vec4 t = textureTransform(property);
  return {t.x, t.y};
}

void Material::setTextureScale(std::string_view property, const Vec2& scale) {
  if (!check(ShaderPropertyKind::Texture, property)) return;
  Vec4 t = textureTransform(property);
  textureTransforms_.set(property, Vec4(scale.x, scale.y, t.z, t.w));
}

// The test keeps keywords unique, in the order they were first enabled.
void Material::enableKeyword(std::string_view keyword) {
  if (!isKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::disableKeyword(std::string_view keyword) {
  keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), keyword), keywords_.end());
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// The list is taken by value, so clearing keywords_ cannot empty the argument. Going through
// enableKeyword() drops repeats: A, B, A becomes A, B.
void Material::setShaderKeywords(std::vector<std::string> keywords) {
  keywords_.clear();
  for (const std::string& k : keywords) enableKeyword(k);
}

// -1 stands for "use the shader's queue", so a later shader change carries through until a queue
// is set.
int Material::renderQueue() const { return renderQueue_ == -1 ? shader()->renderQueue : renderQueue_; }

// Anything below -1 also ends up as the shader's queue, and 6000 becomes 5000.
void Material::setRenderQueue(int queue) { renderQueue_ = std::clamp(queue, -1, kMaxRenderQueue); }

// Tables are replaced, not merged: a value set here but not in `other` is gone afterwards. Name
// and shader stay, so values may arrive that this shader does not declare. Textures are copied as
// references, so both materials point to the same ones.
void Material::copyPropertiesFromMaterial(const Material& other) {
  if (&other == this) return;
  colors_ = other.colors_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  textureTransforms_ = other.textureTransforms_;
  keywords_ = other.keywords_;
  renderQueue_ = other.renderQueue_;
}

}  // namespace engine
