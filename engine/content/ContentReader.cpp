/*
 * Turns one parsed JSON file into objects owned by the reader. The constructor decides the file's
 * shape, counts its objects and, for templates and scenes, seeds the toBuild_ stack. build then
 * pops nodes, creates objects and components, and queues their "fields" in toRead_; readFields
 * works through that queue, with resolve answering the references met on the way. Both queues hold
 * pointers into json_, so json_ must not be changed or moved while either has entries.
 */
#include "engine/content/ContentReader.h"

#include <algorithm>

#include "engine/content/LayerTable.h"
#include "engine/core/JsonText.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// Keys outside this list are refused, so a new node key has to be added here, in the message of
// readNodeKeys and where it is read.
const char* const kNodeKeys[] = {"name", "tag", "layer", "active", "transform", "components", "children"};

bool isNodeKey(const std::string& key) {
  return std::find(std::begin(kNodeKeys), std::end(kNodeKeys), key) != std::end(kNodeKeys);
}

// "Levels/Level01" gives "Level01"; a path without a slash is returned whole.
std::string lastSegment(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The node's name as the build will give it, for messages before the build.
std::string nodeName(const Json& node, const std::string& fallback) {
  // A missing or wrongly typed name falls back quietly here, since this only serves a message
  // about something else; buildNode reports the bad type.
  auto name = node.is_object() ? node.find("name") : node.end();
  return name != node.end() && name->is_string() ? name->get<std::string>() : fallback;
}

// A root has an empty parent path and so gets no leading slash: "" and "Ship" give "Ship", then
// "Ship" and "Gun" give "Ship/Gun".
std::string childPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

}  // namespace

ContentReader::ContentReader(std::string resourcePath, std::string file, Json json)
    : resourcePath_(std::move(resourcePath)), file_(std::move(file)), json_(std::move(json)) {
  if (!json_.is_object()) fail("", "", "expected an object at the top of the file, found " + jsonTypeName(json_));
  // Tested before "objects", so a file with both keys counts as an asset and is refused for its
  // unknown key "objects".
  if (json_.contains("asset")) {
    kind_ = Kind::Asset;
    objectCount_ = 1;
    for (auto& [key, value] : json_.items())
      if (key != "asset" && key != "fields") fail("", key, "unknown key in an asset file (\"asset\", \"fields\")");
    return;
  }
  if (json_.contains("objects")) {
    kind_ = Kind::Scene;
    for (auto& [key, value] : json_.items())
      if (key != "objects") fail("", key, "unknown key in a scene file (\"objects\")");
    const Json& objects = json_["objects"];
    if (!objects.is_array()) fail("", "objects", "expected an array of objects, found " + jsonTypeName(objects));
    // Pushed in reverse because build takes from the back: the first object in the file is built
    // first and roots_ ends up in file order.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) toBuild_.push_back({&*it, nullptr, ""});
    // Counting also checks the depth, so a tree that nests too deep is refused here, before a
    // single object exists.
    for (const Json& node : objects) objectCount_ += countNodes(node, "GameObject");
    return;
  }
  // Any other object is taken for a template. Its keys aren't checked until buildNode reaches the
  // root.
  kind_ = Kind::Template;
  toBuild_.push_back({&json_, nullptr, ""});
  objectCount_ = countNodes(json_, lastSegment(resourcePath_));
}

ContentReader::~ContentReader() = default;

void ContentReader::fail(const std::string& objectPath, const std::string& field, const std::string& detail) const {
  throw ContentError(ContentErrorPlace{file_, objectPath, field}, detail);
}

size_t ContentReader::countNodes(const Json& top, const std::string& topName) const {
  // Walks without recursion: the file, not the stack, decides the depth.
  struct Level {
    const Json* node;
    size_t nextChild = 0;
  };
  auto childrenOf = [](const Json& node) -> const Json* {
    if (!node.is_object()) return nullptr;
    auto children = node.find("children");
    return children != node.end() && children->is_array() ? &*children : nullptr;
  };
  // The chain is the path from the top to the current node, and each level remembers which child
  // comes next. Its size is therefore the depth of the current node.
  std::vector<Level> chain{{&top}};
  size_t count = 1;
  while (!chain.empty()) {
    Level& level = chain.back();
    const Json* children = childrenOf(*level.node);
    if (!children || level.nextChild >= children->size()) {
      chain.pop_back();
      continue;
    }
    // nextChild is advanced before the push_back below, which may reallocate the chain and leave
    // level dangling.
    const Json& child = (*children)[level.nextChild++];
    ++count;
    // With a limit of 256, a chain of 256 nodes is full: one more child would be level 257 and
    // fails. The path in the message ends at the parent of that child.
    if (chain.size() + 1 > maxObjectDepth) {
      std::string path = nodeName(top, topName);
      for (size_t i = 1; i < chain.size(); ++i) path += "/" + nodeName(*chain[i].node, "GameObject");
      fail(path, "children",
           "objects nest deeper than " + std::to_string(maxObjectDepth) + " levels (ContentReader::maxObjectDepth)");
    }
    chain.push_back({&child});
  }
  return count;
}

// The budget counts objects, not files or components. With 600 objects and a budget of 256, three
// calls build 256, 256 and 88, and the third returns true. An asset is one object and ignores the
// budget; calling again after it is built does nothing.
bool ContentReader::build(size_t budget) {
  if (kind_ == Kind::Asset) {
    if (!asset_) buildAsset();
    return true;
  }
  for (size_t n = 0; n < budget && !toBuild_.empty(); ++n) {
    // Copied and popped before building, because buildNode pushes the children onto the same
    // vector and could move the entry.
    PendingNode next = toBuild_.back();
    toBuild_.pop_back();
    buildNode(next);
  }
  return toBuild_.empty();
}

void ContentReader::buildNode(const PendingNode& pending) {
  const Json& node = *pending.json;
  if (!node.is_object())
    fail(pending.path, "", "expected an object node, found " + jsonTypeName(node) + " " + describeJson(node));
  // Only the root of a template is named after its file; scene roots and children without a name
  // become "GameObject".
  std::string name = pending.parent || kind_ == Kind::Scene ? "GameObject" : lastSegment(resourcePath_);
  if (auto n = node.find("name"); n != node.end()) {
    if (!n->is_string()) fail(pending.path, "name", "expected a string, found " + jsonTypeName(*n));
    name = n->get<std::string>();
  }
  std::string path = childPath(pending.path, name);

  // The object is handed to its parent or to roots_ before its keys are read, so if a bad key
  // throws, the reader still owns it. The raw pointer stays good because only the ownership moves.
  auto owned = std::make_unique<SceneObject>(name);
  SceneObject* object = owned.get();
  if (pending.parent) pending.parent->adopt(std::move(owned), false);
  else roots_.push_back(std::move(owned));
  ++builtCount_;
  readNodeKeys(node, *object, path);

  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) fail(path, "children", "expected an array of objects, found " + jsonTypeName(*children));
    // Reversed for the same reason as the scene roots. The walk is depth first: everything below
    // the first child is built before the second child.
    for (auto it = children->rbegin(); it != children->rend(); ++it) toBuild_.push_back({&*it, object, path});
  }
}

void ContentReader::readNodeKeys(const Json& node, SceneObject& object, const std::string& path) {
  // All keys are checked before any is applied, so a misspelt key is reported ahead of a bad
  // value.
  for (auto& [key, value] : node.items()) {
    if (!isNodeKey(key))
      fail(path, key, "unknown key (an object has name, tag, layer, active, transform, components, children)");
  }
  if (auto tag = node.find("tag"); tag != node.end()) {
    if (!tag->is_string()) fail(path, "tag", "expected a string, found " + jsonTypeName(*tag));
    object.setTag(tag->get<std::string>());
  }
  if (auto layer = node.find("layer"); layer != node.end()) {
    // A string is always looked up as a layer name, so "3" in quotes is not layer 3. A number must
    // be whole and below kLayerCount; anything else, such as -1 or 2.5, ends in the last branch.
    if (layer->is_string()) {
      int index = LayerTable::current().layerOf(layer->get<std::string>());
      if (index < 0) fail(path, "layer", "unknown layer \"" + layer->get<std::string>() + "\" (see layers.json)");
      object.setLayer(index);
    } else if (std::optional<long long> n = jsonInteger(*layer); n && *n >= 0 && *n < LayerTable::kLayerCount) {
      object.setLayer(static_cast<int>(*n));
    } else {
      fail(path, "layer", "expected a layer name or a number 0..31, found " + describeJson(*layer));
    }
  }
  if (auto active = node.find("active"); active != node.end()) {
    if (!active->is_boolean()) fail(path, "active", "expected a boolean, found " + jsonTypeName(*active));
    object.setActive(active->get<bool>());
  }
  if (auto transform = node.find("transform"); transform != node.end())
    readTransform(*transform, object.transform(), path);
  if (auto components = node.find("components"); components != node.end()) addComponents(*components, object, path);
}

void ContentReader::readTransform(const Json& json, Transform& transform, const std::string& path) {
  if (!json.is_object()) fail(path, "transform", "expected an object with position, rotation, scale");
  // Keys that are left out keep the values the new Transform already has.
  for (auto& [key, value] : json.items()) {
    // A FieldError carries no place in the file, so it is rethrown through fail with the object
    // path and the key, for example "transform.scale".
    try {
      if (key == "position") {
        Vec3 p;
        FieldCodec<Vec3>::read(value, p, *this);
        transform.setLocalPosition(p);
      } else if (key == "rotation") {
        Quat q;
        FieldCodec<Quat>::read(value, q, *this);
        transform.setLocalRotation(q);
      } else if (key == "scale") {
        Vec3 s;
        FieldCodec<Vec3>::read(value, s, *this);
        transform.setLocalScale(s);
      } else {
        fail(path, "transform." + key, "unknown key (a transform has position, rotation, scale)");
      }
    } catch (const FieldError& e) {
      fail(path, "transform." + key, e.what());
    }
  }
}

void ContentReader::addComponents(const Json& list, SceneObject& object, const std::string& path) {
  if (!list.is_array()) fail(path, "components", "expected an array of components, found " + jsonTypeName(list));
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    // Until the type is known, messages name the entry by its index, for example "components[2]".
    std::string where = "components[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      fail(path, where, "expected {\"type\": name, \"fields\": {...}}, found " + describeJson(entry));
    for (auto& [key, value] : entry.items())
      if (key != "type" && key != "fields") fail(path, where + "." + key, "unknown key (a component has type, fields)");
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type) fail(path, where, "unknown component type \"" + typeName + "\"");
    // The object already has its Transform, which readTransform fills, so a second one is refused.
    if (type->type == typeid(Transform))
      fail(path, where, "the Transform is given by the object's \"transform\", not as a component");
    if (!type->factory) fail(path, where, "type \"" + typeName + "\" cannot be created (abstract)");
    std::unique_ptr<Component> made = type->makeComponent();
    if (!made) fail(path, where, "type \"" + typeName + "\" is not a component");
    Component* component = object.addComponent(std::move(made));
    if (auto fields = entry.find("fields"); fields != entry.end()) {
      if (!fields->is_object()) fail(path, typeName, "expected \"fields\" to be an object, found " + jsonTypeName(*fields));
      // Values wait for the second pass because they may refer to objects that are not built yet.
      // The type is kept to look the fields up by name.
      toRead_.push_back({component, type, &*fields, path});
    }
  }
}

void ContentReader::buildAsset() {
  const Json& typeJson = json_["asset"];
  if (!typeJson.is_string()) fail("", "asset", "expected a type name, found " + describeJson(typeJson));
  const std::string typeName = typeJson.get<std::string>();
  const TypeInfo* type = TypeRegistry::instance().find(typeName);
  if (!type) fail("", "asset", "unknown asset type \"" + typeName + "\"");
  if (!type->factory) fail("", "asset", "type \"" + typeName + "\" cannot be created (abstract)");
  std::unique_ptr<Object> made = type->factory();
  // Components and scene objects belong in an object tree, so they can't stand alone as an asset.
  // The check comes before asset_ is set, and a refused object is dropped with made.
  if (dynamic_cast<Component*>(made.get()) || dynamic_cast<SceneObject*>(made.get()))
    fail("", "asset", "type \"" + typeName + "\" is a component; an asset is a plain registered object");
  asset_ = std::move(made);
  builtCount_ = 1;
  if (auto fields = json_.find("fields"); fields != json_.end()) {
    if (!fields->is_object()) fail("", "fields", "expected an object, found " + jsonTypeName(*fields));
    toRead_.push_back({asset_.get(), type, &*fields, ""});
  }
}

void ContentReader::readFields(ReferenceResolver& outside) {
  // The resolver is borrowed for this pass only; resolve refuses references that leave the file
  // while it is null.
  outside_ = &outside;
  for (const PendingFields& pending : toRead_) readOne(pending);
  // The queue is emptied, so a second call would read nothing again.
  toRead_.clear();
  outside_ = nullptr;
}

void ContentReader::readOne(const PendingFields& pending) {
  for (auto& [key, value] : pending.fields->items()) {
    // Messages name a field by type and key, as "Type.key", since an object may have several
    // components.
    std::string field = pending.type->name + "." + key;
    const FieldInfo* info = pending.type->findField(key);
    if (!info) fail(pending.path, field, "unknown field of " + pending.type->name);
    // Each failure is given this file's place. A ContentError comes from another file that was
    // loaded for a reference, and its text is appended, so a chain of broken files can be followed
    // from the outermost one. The general handler has to stay last or it would catch the specific
    // ones.
    try {
      info->read(value, *pending.target, *this);
    } catch (const FieldError& e) {
      fail(pending.path, field, e.what());
    } catch (const ContentError& e) {
      fail(pending.path, field, std::string("a file it refers to failed to load: ") + e.what());
    } catch (const std::exception& e) {
      fail(pending.path, field, e.what());
    }
  }
}

// The pointers are borrowed: the reader keeps the ownership until takeRoots, after which this list
// is empty.
std::vector<SceneObject*> ContentReader::roots() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// References within the file are searched in the built roots and need no resolver, but they depend
// on the whole tree being there, hence the two passes. All others go to the resolver given to
// readFields.
Object* ContentReader::resolve(const std::string& reference) {
  ReferenceText ref = ReferenceText::parse(reference);
  if (ref.kind == ReferenceText::Kind::Local) {
    if (kind_ == Kind::Asset) throw FieldError("an asset file has no objects for \"" + reference + "\" to name");
    return ref.findIn(roots(), kind_ == Kind::Template);
  }
  if (!outside_) throw FieldError("reference \"" + reference + "\" cannot be resolved here");
  return outside_->resolveOutside(ref);
}

}  // namespace engine
