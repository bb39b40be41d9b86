#pragma once
// One all-or-nothing load: the file asked for and every template and asset it
// brings in through "res:" and "asset:" references. Files enter the batch
// after their build pass, so references may run in circles (an asset naming a
// template that names the asset). Nothing is visible to the library until
// `commit`; a batch dropped without commit (a ContentError was thrown)
// destroys everything it built.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"

namespace engine {

class ContentLibrary;

class LoadBatch final : public ReferenceResolver {
 public:
  explicit LoadBatch(ContentLibrary& library);
  ~LoadBatch() override;
  LoadBatch(const LoadBatch&) = delete;
  LoadBatch& operator=(const LoadBatch&) = delete;

  // The cached or newly loaded template root, asset or decoded file at
  // `path`; null when no file is there. Throws ContentError.
  Object* require(const std::string& path);
  // A template or asset reader built elsewhere (a background load) joins the
  // batch and has its fields read. Returns its root or asset.
  Object* addBuilt(std::unique_ptr<ContentReader> reader);
  // Reads the fields of a scene file's reader inside this batch.
  void readScene(ContentReader& scene);

  // Hands everything to the library, then activates the new assets in load order.
  void commit();

  Object* resolveOutside(const ReferenceText& reference) override;

 private:
  struct Entry {
    std::string path;
    std::unique_ptr<ContentReader> reader;  // templates and assets
    std::unique_ptr<Object> decoded;        // other resource files
    Object* result = nullptr;
  };

  Entry* pending(const std::string& path);
  Object* loadFile(const std::string& path);

  ContentLibrary& library_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
