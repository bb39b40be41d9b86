#pragma once
// The reference texts of content files (see engine/README.md, "Content"):
//
//   "#"                        the file's root object (templates only)
//   "#Body/Hand"               an object by names from the root (in a scene file, from a root object)
//   "#Body/Hand:Collider"      its first component that is a Collider
//   "#Body/Hand:Collider[1]"   its second one
//   "res:Levels/Level01"       the root of another template, loaded once and cached
//   "res:Levels/Level01#Door"  an object (or ":Type" component) inside it
//   "asset:Items/Hat"          a shared asset, loaded once per path
//
// A field of a component type given an object picks that object's first
// component of the field's type, so ":Type" is needed only to choose among several.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class SceneObject;

struct ReferenceText {
  enum class Kind { Local, Template, Asset };

  Kind kind = Kind::Local;
  std::string resourcePath;       // Template and Asset
  bool namesObject = true;        // false for "res:Path" (the root) and assets
  std::vector<std::string> names; // from the root; empty for the root itself
  std::string componentType;      // empty for the object itself
  int componentIndex = 0;

  // Throws FieldError saying what is malformed.
  static ReferenceText parse(std::string_view text);
  std::string toString() const;

  // The object or component the local part names inside a tree: `roots` holds
  // the template's root, or a scene file's roots. Throws FieldError naming the
  // first name or type that matches nothing.
  Object* findIn(const std::vector<SceneObject*>& roots, bool singleRoot) const;
};

}  // namespace engine
