#pragma once
// Anything that holds a localisable string: a fallback text kept in the
// game's own data and a reference to a string-table entry (key id 0: not
// localised).
#include <cstdint>
#include <string>

#include "engine/services/LocalizedString.h"

namespace vandoly {

class LocalizableStringHolder {
 public:
  virtual ~LocalizableStringHolder() = default;
  virtual std::string getLocalizationFallbackString() = 0;
  virtual std::int64_t getLocalizedStringKeyId() = 0;
  virtual void setLocalizedString(const std::string& tableName, std::int64_t keyId) = 0;
  virtual engine::LocalizedString getLocalizedString() = 0;
};

}  // namespace vandoly
