/*
 * Registers Asset as a type, with no fields of its own.
 */
#include "engine/content/Asset.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {
const TypeRegistration<Asset> assetType("Asset");
}  // namespace
}  // namespace engine
