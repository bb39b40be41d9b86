#pragma once
// One language offered on the language screen: a shared content asset.
//   {"asset": "LanguageModel", "fields": {"name": "French", "locale": "fr", "displayName": "Français", "image": "Flags/fr"}}
#include <string>

#include "engine/content/Asset.h"

namespace vandoly {

class LanguageModel : public engine::Asset {
 public:
  std::string name;         // named in the log when the locale is unknown
  std::string locale;       // a locale code, compared exactly
  std::string displayName;
  std::string image;        // the flag sprite

  // Whether the available locale with this code is the selected one; false
  // (logged) when no available locale has it.
  bool isLocaleSelected() const;
  // Makes this model's locale the selected one; false (logged) when no
  // available locale has it.
  bool select() const;
};

}  // namespace vandoly
