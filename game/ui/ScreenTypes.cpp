// Registration of the screen types and their small operations.
#include "engine/core/TypeRegistry.h"
#include "game/ui/UIStore.h"

namespace vandoly {

namespace {

using engine::TypeRegistration;

const TypeRegistration<UIStore, UIManager> storeType("UIStore", [](auto& t) {
  t.field("levelPackSelection", &UIStore::levelPackSelection)
      .field("autoClickClaimButtonOnStart", &UIStore::autoClickClaimButtonOnStart);
});

}  // namespace
}  // namespace vandoly
