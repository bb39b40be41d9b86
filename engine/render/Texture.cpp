/*
 * Registers the texture base type, exposing its name as a field.
 */
#include "engine/render/Texture.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<Texture, Object> registration("Texture", [](auto& t) { t.field("name", &Texture::name); });

}  // namespace
}  // namespace engine
