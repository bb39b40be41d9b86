#pragma once
// The handle of a background resource load (ContentLibrary::loadAsync):
//
//   auto request = engine::Resources::loadAsync("Levels/Level01");
//   request->onCompleted([](engine::ResourceRequest& r) { if (auto* level = r.asset<Level>()) ... });
//
// `asset()` is none until done, and stays none when the path named nothing
// (a warning is logged) or the content was broken (the error is logged).
#include <functional>
#include <string>

#include "engine/content/AsyncLoad.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class ResourceRequest : public AsyncLoad {
 public:
  explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // The template root or asset; null while loading or when none.
  Object* asset() const { return asset_.get(); }
  // The asset as a T: the object itself, or for a component type the first T
  // on the template root.
  template <typename T>
  T* asset() const {
    return FieldCodec<Ref<T>>::pick(asset_.get());
  }

  void onCompleted(std::function<void(ResourceRequest&)> callback) {
    whenDone([this, callback = std::move(callback)] { callback(*this); });
  }

  // For the loader.
  void setAsset(Object* asset) { asset_ = asset; }

 private:
  std::string path_;
  Ref<Object> asset_;
};

}  // namespace engine
