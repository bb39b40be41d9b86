#include "engine/puppet/PuppetInitializer.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Abstract: registered so that derived types can name it as their base.
const TypeRegistration<PuppetInitializer, Behaviour> registration("PuppetInitializer");

}  // namespace
}  // namespace engine
