#pragma once
// Reads one content file into objects outside any scene, in two passes:
// `build` makes every object and component (in steps, so background loads can
// spread it over frames), `readFields` then reads every field value, so a
// reference may name an object that comes later in the file.
//
// Errors throw ContentError naming the file, the object path and the field;
// objects nesting past `maxObjectDepth` are one.
// The reader owns what it built until `takeRoots` / `takeAsset`; dropping a
// reader drops everything it made (no callbacks ever ran on it).
//
// File shapes (see engine/README.md, "Content"):
//   template: one object node            { "name": ..., "components": [...], "children": [...] }
//   scene:    { "objects": [ node, ... ] }
//   asset:    { "asset": "TypeName", "fields": { ... } }
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ReferenceText.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"

namespace engine {

class TypeInfo;

// Resolves "res:" and "asset:" references: the loader that owns the reader.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // Throws FieldError when the reference names nothing, ContentError when
  // the file it names is broken.
  virtual Object* resolveOutside(const ReferenceText& reference) = 0;
};

class ContentReader final : public ReadContext {
 public:
  enum class Kind { Template, Scene, Asset };

  // Levels of objects a file may nest (a root alone is 1). Deeper trees are
  // refused before anything is built, so nothing walks them recursively.
  static inline size_t maxObjectDepth = 256;

  // `file` names the file in messages; a template root without a name takes
  // the last segment of `resourcePath`. Throws ContentError when the top
  // level has none of the three shapes.
  ContentReader(std::string resourcePath, std::string file, Json json);
  ~ContentReader() override;

  Kind kind() const { return kind_; }
  const std::string& resourcePath() const { return resourcePath_; }
  const std::string& file() const { return file_; }

  // Pass 1: builds at most `budget` more objects; true once all are built.
  bool build(size_t budget = static_cast<size_t>(-1));
  size_t objectCount() const { return objectCount_; }
  size_t builtCount() const { return builtCount_; }

  // Pass 2, after the whole build.
  void readFields(ReferenceResolver& outside);

  // Root objects (templates: one), or the asset.
  std::vector<SceneObject*> roots() const;
  Object* asset() const { return asset_.get(); }
  std::vector<std::unique_ptr<SceneObject>> takeRoots() { return std::move(roots_); }
  std::unique_ptr<Object> takeAsset() { return std::move(asset_); }

  // ReadContext: "#..." in this file, others through the resolver.
  Object* resolve(const std::string& reference) override;

 private:
  struct PendingNode {
    const Json* json;
    SceneObject* parent;
    std::string path;
  };
  struct PendingFields {
    Object* target;
    const TypeInfo* type;
    const Json* fields;
    std::string path;
  };

  [[noreturn]] void fail(const std::string& objectPath, const std::string& field, const std::string& detail) const;
  // The objects in `top`'s tree; throws ContentError naming the object path
  // when they nest deeper than maxObjectDepth.
  size_t countNodes(const Json& top, const std::string& topName) const;
  void buildNode(const PendingNode& pending);
  void readNodeKeys(const Json& node, SceneObject& object, const std::string& path);
  void readTransform(const Json& json, Transform& transform, const std::string& path);
  void addComponents(const Json& list, SceneObject& object, const std::string& path);
  void buildAsset();
  void readOne(const PendingFields& pending);

  std::string resourcePath_;
  std::string file_;
  Json json_;
  Kind kind_ = Kind::Template;
  size_t objectCount_ = 0;
  size_t builtCount_ = 0;
  std::vector<PendingNode> toBuild_;  // a stack: the next node is at the back
  std::vector<PendingFields> toRead_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::unique_ptr<Object> asset_;
  ReferenceResolver* outside_ = nullptr;
};

}  // namespace engine
