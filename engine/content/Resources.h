#pragma once
// Resources by path, for game code: none and a logged line instead of an
// exception. A path that names no file gives none and the warning
// `Resource not found: "<path>"`; broken content gives none and logs the
// located ContentError (see ContentLibrary for what loading means).
//
//   Level* level = engine::Resources::load<Level>("Levels/Level01");   // component on the template root
//   auto request = engine::Resources::loadAsync("Levels/Level02");
#include <memory>
#include <string_view>

#include "engine/content/ContentLibrary.h"

namespace engine {

class Resources {
 public:
  static Object* load(std::string_view path);
  // The object itself when it is a T, or for a component type the first T on
  // the template root; none (with a warning) when the resource is not a T.
  template <typename T>
  static T* load(std::string_view path) {
    Object* loaded = load(path);
    if (!loaded) return nullptr;
    T* typed = FieldCodec<Ref<T>>::pick(loaded);
    if (!typed) warnNotA(path, typeid(T));
    return typed;
  }
  static std::shared_ptr<ResourceRequest> loadAsync(std::string_view path);

 private:
  static void warnNotA(std::string_view path, const std::type_info& type);
};

}  // namespace engine
