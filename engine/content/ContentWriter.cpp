/*
 * Writes an object tree or an asset as the JSON that ContentReader takes. writeTemplate checks the
 * depth, notes the root and recurses through writeNode, which calls writeFields for each
 * component. The fields get the writer as their context, and referenceTo turns a pointer into
 * text, relative to root_ where it can and through the library's paths otherwise. References to
 * scene objects and components are read back before they are accepted, so an ambiguous one throws
 * instead of being written.
 */
#include "engine/content/ContentWriter.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentReader.h"
#include "engine/content/LayerTable.h"
#include "engine/content/ReferenceText.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// Levels of objects from `root` down (root alone is 1), walked without recursion.
size_t treeDepth(const SceneObject& root) {
  size_t deepest = 0;
  // Each entry carries its own depth, so the order of the walk doesn't matter: a root with a child
  // and a grandchild gives 3.
  std::vector<std::pair<const SceneObject*, size_t>> todo{{&root, 1}};
  while (!todo.empty()) {
    auto [object, depth] = todo.back();
    todo.pop_back();
    deepest = std::max(deepest, depth);
    for (auto& child : object->children()) todo.emplace_back(child.get(), depth + 1);
  }
  return deepest;
}

}  // namespace

Json ContentWriter::writeTemplate(const SceneObject& root) {
  // writeNode recurses; this bounds it, and a deeper file could not be read back.
  if (const size_t depth = treeDepth(root); depth > ContentReader::maxObjectDepth)
    throw FieldError("object \"" + root.name() + "\" nests " + std::to_string(depth) + " levels, deeper than " +
                     std::to_string(ContentReader::maxObjectDepth) + " (ContentReader::maxObjectDepth)");
  // While root_ is set, targets inside this tree are written as paths from it. writeAsset doesn't
  // set it, as an asset file has no objects to name.
  root_ = &root;
  Json out = writeNode(root);
  root_ = nullptr;
  return out;
}

Json ContentWriter::writeAsset(const Object& asset) {
  Json out = Json::object();
  out["asset"] = TypeRegistry::instance().get(asset).name;
  out["fields"] = writeFields(asset);
  return out;
}

Json ContentWriter::writeNode(const SceneObject& object) {
  Json node = Json::object();
  node["name"] = object.name();
  // Tag, layer and active are written only when they differ from the defaults; the reader leaves a
  // new object as it is when a key is absent.
  if (object.tag() != "Untagged") node["tag"] = object.tag();
  if (object.layer() != 0) {
    std::string name = LayerTable::current().nameOf(object.layer());
    // A layer without a name is written as its number, which the reader accepts too.
    node["layer"] = name.empty() ? Json(object.layer()) : Json(name);
  }
  if (!object.activeSelf()) node["active"] = false;
  const Transform& t = object.transform();
  // Always written, even at its defaults. The rotation is in the order x, y, z, w.
  node["transform"] = Json{{"position", {t.localPosition().x, t.localPosition().y, t.localPosition().z}},
                           {"rotation", {t.localRotation().x, t.localRotation().y, t.localRotation().z,
                                         t.localRotation().w}},
                           {"scale", {t.localScale().x, t.localScale().y, t.localScale().z}}};
  Json components = Json::array();
  for (auto& c : object.components()) {
    // The Transform is in the component list as well, but the reader refuses it there; it was
    // written above under its own key.
    if (c.get() == &object.transform()) continue;
    components.push_back(Json{{"type", TypeRegistry::instance().get(*c).name}, {"fields", writeFields(*c)}});
  }
  if (!components.empty()) node["components"] = std::move(components);
  Json children = Json::array();
  for (auto& child : object.children()) children.push_back(writeNode(*child));
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

Json ContentWriter::writeFields(const Object& target) {
  const TypeInfo& type = TypeRegistry::instance().get(target);
  Json fields = Json::object();
  for (const FieldInfo* f : type.allFields()) {
    try {
      fields[f->name] = f->write(target, *this);
    } catch (const FieldError& e) {
      // The type and field are put in front of the message, as in "Type.field: reason", because
      // the code that threw doesn't know which field it was writing.
      throw FieldError(type.name + "." + f->name + ": " + e.what());
    }
  }
  return fields;
}

// Climbs from the object to the root and then reverses the names. The root's own name is left out:
// for C under B under root A the result is {"B", "C"}, and for A itself it is empty with true. On
// false, names still holds what was collected; the next call clears it.
bool ContentWriter::pathFrom(const SceneObject& root, const SceneObject& object, std::vector<std::string>& names) {
  names.clear();
  for (const SceneObject* o = &object; o; o = o->parent()) {
    if (o == &root) {
      std::reverse(names.begin(), names.end());
      return true;
    }
    names.push_back(o->name());
  }
  return false;
}

// The index counts earlier components on the same object that are of this type, including derived
// ones as isA tells. With Transform, Light, Light, the second Light gets index 1. Components of
// unregistered types are passed over.
void ContentWriter::componentPart(const Component& component, std::string& type, int& index) {
  const TypeInfo& info = TypeRegistry::instance().get(component);
  type = info.name;
  index = 0;
  for (auto& c : component.object().components()) {
    if (c.get() == &component) return;
    const TypeInfo* t = TypeRegistry::instance().find(*c);
    if (t && t->isA(info)) ++index;
  }
}

std::string ContentWriter::referenceTo(const Object* target) {
  // Null becomes an empty string, not an error.
  if (!target) return {};
  ReferenceText ref;
  const SceneObject* object = dynamic_cast<const SceneObject*>(target);
  const auto* component = dynamic_cast<const Component*>(target);
  if (component) {
    // A component is named through the object that holds it, plus its type and index.
    object = &component->object();
    componentPart(*component, ref.componentType, ref.componentIndex);
  }
  if (!object) {
    // What is neither object nor component can only be named by its resource path, so it must be
    // in the library's cache.
    const std::string* path = library_ ? library_->pathOf(target) : nullptr;
    if (!path) throw FieldError("refers to an object that is not loaded content");
    ref.kind = ReferenceText::Kind::Asset;
    ref.resourcePath = *path;
    return ref.toString();
  }
  // Tried first, so a target inside the tree being written stays local to the file even if that
  // tree is itself a cached template.
  if (root_ && pathFrom(*root_, *object, ref.names)) return checked(ref, *root_, *target);
  const SceneObject* top = object;
  while (top->parent()) top = top->parent();
  // Only the root of a cached template has a path, hence the climb to the top. An object in a
  // scene outside the written tree has none and is refused.
  const std::string* path = library_ ? library_->pathOf(top) : nullptr;
  if (!path) throw FieldError("refers to object \"" + object->name() + "\" outside the file and loaded content");
  ref.kind = ReferenceText::Kind::Template;
  ref.resourcePath = *path;
  // A reference to the template root itself needs just the path. A component on that root still
  // needs the object part, although its list of names is empty.
  ref.namesObject = object != top || component;
  pathFrom(*top, *object, ref.names);
  return checked(ref, *top, *target);
}

std::string ContentWriter::checked(const ReferenceText& ref, const SceneObject& root, const Object& target) {
  // Names with a "/", or a sibling of the same name before it, would make the
  // text name another object (or none) when read back.
  Object* found = nullptr;
  // Text that can't be parsed or resolved leaves found null, which the comparison below treats
  // like a wrong match. The const_cast is there because findIn takes mutable pointers.
  try {
    found = ReferenceText::parse(ref.toString()).findIn({const_cast<SceneObject*>(&root)}, true);
  } catch (const FieldError&) {
  }
  if (found != &target)
    throw FieldError("the reference " + ref.toString() +
                     " would not name the same object when read (a name with \"/\" or a sibling of the same name)");
  return ref.toString();
}

}  // namespace engine
