#pragma once
// Base of the level components that carry one localised string; each
// subclass says which of its fields is the fallback text.
#include "engine/core/Behaviour.h"
#include "game/ui/LocalizableStringHolder.h"

namespace vandoly {

class LocalizedStringComponent : public engine::Behaviour, public LocalizableStringHolder {
 public:
  engine::LocalizedString localizedString;
  bool ignoreLocalization = false;

  std::int64_t getLocalizedStringKeyId() override { return localizedString.keyId; }
  void setLocalizedString(const std::string& tableName, std::int64_t keyId) override {
    localizedString = {tableName, keyId};
  }
  engine::LocalizedString getLocalizedString() override { return localizedString; }
};

}  // namespace vandoly
