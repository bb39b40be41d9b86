#pragma once
// Writes objects back in the content syntax that ContentReader reads, so a
// tree can be saved and loaded again with the same field values. Every
// registered field is written, defaults included. References become
// "#path[:Type[n]]" inside the written tree, "res:..." and "asset:..." for
// content the library loaded; anything else cannot be written and throws
// FieldError naming the field, as does a reference that would read back as
// another object (a name with "/", or an earlier sibling of the same name).
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"

namespace engine {

class ContentLibrary;
struct ReferenceText;

class ContentWriter final : public WriteContext {
 public:
  // `library` names loaded templates and assets; may be null.
  explicit ContentWriter(const ContentLibrary* library = nullptr) : library_(library) {}

  // A template file: one object node. Throws FieldError for a tree nesting
  // deeper than ContentReader::maxObjectDepth, which could not be read back.
  Json writeTemplate(const SceneObject& root);
  // An asset file: {"asset": type, "fields": {...}}.
  Json writeAsset(const Object& asset);

  std::string referenceTo(const Object* target) override;

 private:
  Json writeNode(const SceneObject& object);
  Json writeFields(const Object& target);
  // The path of names from `root` to `object`, or false when it lies outside.
  static bool pathFrom(const SceneObject& root, const SceneObject& object, std::vector<std::string>& names);
  static void componentPart(const Component& component, std::string& type, int& index);
  static std::string checked(const ReferenceText& ref, const SceneObject& root, const Object& target);

  const ContentLibrary* library_;
  const SceneObject* root_ = nullptr;
};

}  // namespace engine
