/*
 * Collects the files of one load as entries, each owning its reader or decoded object, until
 * `commit` moves them into the library. `require` finds or loads a path; reading the fields of a
 * loaded file calls back into `resolveOutside`, which calls `require` again, so one file pulls in
 * the others recursively. An error anywhere in that recursion leaves as an exception before
 * anything has been stored.
 */
#include "engine/content/LoadBatch.h"

#include "engine/content/Asset.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ResourceFileLoaders.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

Object* resultOf(ContentReader& reader) {
  if (reader.kind() == ContentReader::Kind::Asset) return reader.asset();
  auto roots = reader.roots();
  return roots.empty() ? nullptr : roots.front();
}

}  // namespace

LoadBatch::LoadBatch(ContentLibrary& library) : library_(library) {}

LoadBatch::~LoadBatch() = default;

LoadBatch::Entry* LoadBatch::pending(const std::string& path) {
  for (auto& e : entries_)
    if (e->path == path) return e.get();
  return nullptr;
}

// The pending entry may still be in the middle of reading its fields. Handing out its result
// anyway is what ends a circle of references instead of loading the same file again.
Object* LoadBatch::require(const std::string& path) {
  if (Object* cached = library_.cached(path)) return cached;
  if (Entry* e = pending(path)) return e->result;
  return loadFile(path);
}

Object* LoadBatch::loadFile(const std::string& path) {
  if (!ContentFiles::isPlainPath(path)) return nullptr;
  if (std::optional<Json> json = ContentFiles::readJson(path)) {
    auto reader = std::make_unique<ContentReader>(path, ContentFiles::fileName(path, ".json"), std::move(*json));
    if (reader->kind() == ContentReader::Kind::Scene)
      throw ContentError(ContentErrorPlace{reader->file()}, "a scene file is not a resource (load it as a scene)");
    reader->build();
    return addBuilt(std::move(reader));
  }
  // Reached only when there is no .json file; the first registered extension with a file at this
  // path wins.
  for (auto& [extension, decode] : ResourceFileLoaders::all()) {
    auto bytes = ContentFiles::readBytes(path, extension);
    if (!bytes) continue;
    const std::string file = ContentFiles::fileName(path, extension);
    auto entry = std::make_unique<Entry>();
    entry->path = path;
    // Whatever a decoder throws becomes a ContentError, the type that `LoadJob::step` catches.
    try {
      entry->decoded = decode(*bytes, file);
    } catch (const std::exception& e) {
      throw ContentError(ContentErrorPlace{file}, e.what());
    }
    if (!entry->decoded) throw ContentError(ContentErrorPlace{file}, "could not be decoded");
    entry->result = entry->decoded.get();
    entries_.push_back(std::move(entry));
    return entries_.back()->result;
  }
  return nullptr;
}

Object* LoadBatch::addBuilt(std::unique_ptr<ContentReader> reader) {
  auto entry = std::make_unique<Entry>();
  entry->path = reader->resourcePath();
  entry->result = resultOf(*reader);
  entry->reader = std::move(reader);
  // Reading fields can add entries and make the vector grow. The entry itself lives on the heap,
  // so this reference stays valid where one to a vector element would not.
  Entry& added = *entry;
  entries_.push_back(std::move(entry));
  // Must come after the push, or a reference back to this path would not find it pending.
  added.reader->readFields(*this);
  return added.result;
}

// The scene's reader stays with the caller and gets no entry, so `commit` stores only what the
// scene refers to.
void LoadBatch::readScene(ContentReader& scene) { scene.readFields(*this); }

Object* LoadBatch::resolveOutside(const ReferenceText& reference) {
  const std::string text = reference.toString();
  Object* found = require(reference.resourcePath);
  if (reference.kind == ReferenceText::Kind::Asset) {
    if (!found) throw FieldError("reference \"" + text + "\" names no asset: no file " +
                                 ContentFiles::fileName(reference.resourcePath, ".json"));
    if (dynamic_cast<SceneObject*>(found))
      throw FieldError("reference \"" + text + "\" names a template; write \"res:" + reference.resourcePath + "\"");
    return found;
  }
  if (!found) throw FieldError("reference \"" + text + "\" names no template: no file " +
                               ContentFiles::fileName(reference.resourcePath, ".json"));
  auto* root = dynamic_cast<SceneObject*>(found);
  if (!root) throw FieldError("reference \"" + text + "\" names an asset; write \"asset:" + reference.resourcePath + "\"");
  if (!reference.namesObject) return root;
  // The template root is already the starting point, so the names count from its children.
  return reference.findIn({root}, true);
}

void LoadBatch::commit() {
  std::vector<Object*> added;
  for (auto& e : entries_) {
    if (e->reader && e->reader->kind() == ContentReader::Kind::Template) {
      auto roots = e->reader->takeRoots();
      library_.store(e->path, std::move(roots.front()));
    } else {
      library_.store(e->path, e->reader ? e->reader->takeAsset() : std::move(e->decoded));
    }
    added.push_back(e->result);
  }
  entries_.clear();
  // A second pass, so that no asset is activated before the whole batch is stored. An asset comes
  // ahead of the files its own fields brought in, because it was entered before they were read.
  for (Object* o : added)
    if (auto* asset = dynamic_cast<Asset*>(o)) library_.activate(*asset);
}

}  // namespace engine
