#pragma once
// The localisable string of a selection-box button: the text on its object
// is the fallback, the binder on its object holds the reference.
#include "engine/core/Behaviour.h"
#include "game/ui/LocalizableStringHolder.h"

namespace engine {
class LocalizedStringBinder;
}

namespace vandoly {

class UISelectionBoxButtonText : public engine::Behaviour, public LocalizableStringHolder {
 public:
  std::string getLocalizationFallbackString() override;
  std::int64_t getLocalizedStringKeyId() override;
  void setLocalizedString(const std::string& tableName, std::int64_t keyId) override;
  engine::LocalizedString getLocalizedString() override;

 private:
  engine::LocalizedStringBinder* binder();
};

}  // namespace vandoly
