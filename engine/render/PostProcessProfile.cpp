/*
 * Registers the profile type with its two fields, so that content can fill them by name.
 */
#include "engine/render/PostProcessProfile.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<PostProcessProfile, Object> registration("PostProcessProfile", [](auto& t) {
  t.field("name", &PostProcessProfile::name).field("settings", &PostProcessProfile::settings);
});

}  // namespace
}  // namespace engine
