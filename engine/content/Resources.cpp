/*
 * Forwards lookups by path to the current ContentLibrary; a direct load turns a ContentError into
 * a recorded error and a null result.
 */
#include "engine/content/Resources.h"

#include "engine/log/Log.h"

namespace engine {

Object* Resources::load(std::string_view path) {
  ContentLibrary& library = ContentLibrary::current();
  try {
    Object* loaded = library.load(path);
    // A null result comes without an exception, so this branch logs the path itself and null still
    // reaches the caller.
    if (!loaded) Log::warning("Resource not found: \"" + std::string(path) + "\"");
    return loaded;
  } catch (const ContentError& e) {
    library.recordError(e.what());
    return nullptr;
  }
}

std::shared_ptr<ResourceRequest> Resources::loadAsync(std::string_view path) {
  return ContentLibrary::current().loadAsync(path);
}

void Resources::warnNotA(std::string_view path, const std::type_info& type) {
  const TypeInfo* info = TypeRegistry::instance().find(std::type_index(type));
  // A type with no registry entry is named by its raw type_info name.
  Log::warning("Resource \"" + std::string(path) + "\" is not a " + (info ? info->name : std::string(type.name())));
}

}  // namespace engine
