#pragma once
// A reference to one localised text: a string table by name and an entry by
// numeric key id. Key id 0 means "not localised".
//
// Content form (a field of this type): { "table": "UI", "keyId": 12 }
#include <cstdint>
#include <string>

#include "engine/core/FieldCodec.h"

namespace engine {

struct LocalizedString {
  std::string tableName;
  std::int64_t keyId = 0;

  bool isEmpty() const { return tableName.empty() || keyId == 0; }
  bool operator==(const LocalizedString&) const = default;

  static void describe(RecordBuilder<LocalizedString>& r) {
    r.field("table", &LocalizedString::tableName).field("keyId", &LocalizedString::keyId);
  }
};

}  // namespace engine
