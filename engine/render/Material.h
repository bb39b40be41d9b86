#pragma once
// A material: a shader and the values of its properties, by name. Colour,
// number (float or int), vector and texture properties; shader keywords; a
// render queue; per-texture offset and scale.
//
// A property exists when the shader declares it or the material itself
// carries a value for it (from content or an earlier copy). Reading one that
// does not exist gives the kind's zero (and for colours, clear black);
// setting one that does not exist is ignored. Either logs an error once per
// shader and name:
//   Material "Wall": shader "Standard" has no colour property "_RimColor"
//
// Copies: `instantiate` gives a copy named original + "(Clone)"; a renderer's
// own copies are named original + " (Instance)" (Renderer.h).
//
// Content: an asset file, referenced as "asset:Materials/Wall" (every field
// but "name" may be left out; give the name, copies are named after it):
//   {"asset": "Material", "fields": {"name": "Wall", "shader": "Standard", "renderQueue": -1,
//    "colors": {"_Color": [1, 0, 0, 1]}, "floats": {"_Glossiness": 0.2, "_ZWrite": 1},
//    "vectors": {}, "textures": {"_MainTex": "asset:Textures/Bricks"},
//    "mainTextureOffset": [0, 0], "mainTextureScale": [1, 1], "keywords": ["_EMISSION"]}}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/PropertyTable.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Object {
 public:
  static constexpr const char* kMainColor = "_Color";
  static constexpr const char* kMainTexture = "_MainTex";

  std::string name;

  // Uses the Standard shader.
  Material();
  // A null shader means the Standard one.
  explicit Material(Shader* shader, std::string name = "");

  // A copy named original + "(Clone)".
  static std::unique_ptr<Material> instantiate(const Material& original);
  // A copy with every property, keyword and the render queue, named `name`.
  std::unique_ptr<Material> copy(std::string name) const;

  // Never null: a destroyed shader reads as the Standard one.
  Shader* shader() const;
  // Values already set stay; a null shader is ignored with an error.
  void setShader(Shader* shader);
  // Looks the shader up by name; an unknown name is logged (by the lookup)
  // and the shader stays.
  void setShaderByName(const std::string& shaderName);
  const std::string& shaderName() const { return shader()->name; }

  bool hasProperty(std::string_view property) const;
  Color getColor(std::string_view property) const;
  void setColor(std::string_view property, const Color& color);
  float getFloat(std::string_view property) const;
  void setFloat(std::string_view property, float value);
  // Stored as a number beside the floats; read back rounded to nearest.
  int getInt(std::string_view property) const;
  void setInt(std::string_view property, int value);
  Vec4 getVector(std::string_view property) const;
  void setVector(std::string_view property, const Vec4& value);
  Texture* getTexture(std::string_view property) const;
  void setTexture(std::string_view property, Ref<Texture> texture);
  // Offset and scale of a texture property's coordinates; (0, 0) and (1, 1)
  // until set.
  Vec2 getTextureOffset(std::string_view property) const;
  void setTextureOffset(std::string_view property, const Vec2& offset);
  Vec2 getTextureScale(std::string_view property) const;
  void setTextureScale(std::string_view property, const Vec2& scale);

  // "_Color" and "_MainTex".
  Color color() const { return getColor(kMainColor); }
  void setColor(const Color& c) { setColor(kMainColor, c); }
  Texture* mainTexture() const { return getTexture(kMainTexture); }
  void setMainTexture(Ref<Texture> texture) { setTexture(kMainTexture, texture); }
  Vec2 mainTextureOffset() const { return getTextureOffset(kMainTexture); }
  void setMainTextureOffset(const Vec2& offset) { setTextureOffset(kMainTexture, offset); }
  Vec2 mainTextureScale() const { return getTextureScale(kMainTexture); }
  void setMainTextureScale(const Vec2& scale) { setTextureScale(kMainTexture, scale); }

  void enableKeyword(std::string_view keyword);
  void disableKeyword(std::string_view keyword);
  bool isKeywordEnabled(std::string_view keyword) const;
  // In the order they were enabled.
  const std::vector<std::string>& shaderKeywords() const { return keywords_; }
  void setShaderKeywords(std::vector<std::string> keywords);

  // The queue this material draws in: its own, or the shader's when its own
  // is -1.
  int renderQueue() const;
  // -1 (the shader's) or 0..5000; other values are clamped into that range.
  void setRenderQueue(int queue);
  int ownRenderQueue() const { return renderQueue_; }

  // Takes over every property value, keyword and the render queue of
  // `other`; the shader and the name stay.
  void copyPropertiesFromMaterial(const Material& other);

  // The raw tables, for content.
  const PropertyTable<Color>& colorTable() const { return colors_; }
  void setColorTable(PropertyTable<Color> table) { colors_ = std::move(table); }
  const PropertyTable<float>& floatTable() const { return floats_; }
  void setFloatTable(PropertyTable<float> table) { floats_ = std::move(table); }
  const PropertyTable<Vec4>& vectorTable() const { return vectors_; }
  void setVectorTable(PropertyTable<Vec4> table) { vectors_ = std::move(table); }
  const PropertyTable<Ref<Texture>>& textureTable() const { return textures_; }
  void setTextureTable(PropertyTable<Ref<Texture>> table) { textures_ = std::move(table); }

 private:
  // The property exists; logs the first miss of a name.
  bool check(ShaderPropertyKind kind, std::string_view property) const;
  bool exists(ShaderPropertyKind kind, std::string_view property) const;
  // Texture coordinate transform as (scale.x, scale.y, offset.x, offset.y).
  Vec4 textureTransform(std::string_view property) const;

  Ref<Shader> shader_;
  PropertyTable<Color> colors_;
  PropertyTable<float> floats_;
  PropertyTable<Vec4> vectors_;
  PropertyTable<Ref<Texture>> textures_;
  PropertyTable<Vec4> textureTransforms_;
  std::vector<std::string> keywords_;
  int renderQueue_ = -1;
};

}  // namespace engine
