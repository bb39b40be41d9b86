#pragma once
// One string table ("Levels", "UI"): entries by numeric key id and by key
// name, each with its text per locale code. Read from content, one file per
// table: resource path "Localization/" + table name.
//
//   { "entries": [
//       { "id": 12, "key": "PlayButton", "texts": { "en": "Play", "fr": "Jouer" } },
//       { "id": 13, "key": "Retry",      "texts": { "en": "Retry" } } ] }
//
// - "id": an integer from 1 (0 means "not localised"); unique in the table.
// - "key": the entry's key name (voice-over clips are named by it); optional,
//   unique in the table when given.
// - "texts": locale code to text; a locale may be missing (the caller's
//   fallback is used for it).
// Anything else is a content error naming the file, the entry and the field:
//   content/Localization/UI.json, object "entries[3]", field "id": duplicate key id 12 (also entries[0])
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

struct StringTableEntry {
  std::int64_t id = 0;
  std::string key;
  std::map<std::string, std::string, std::less<>> texts;  // by locale code

  // Null when the entry has no text for that locale.
  const std::string* text(std::string_view localeCode) const;
};

class StringTable {
 public:
  // Throws ContentError naming `file` when the table is malformed.
  static StringTable parse(const Json& json, std::string name, const std::string& file);

  const std::string& name() const { return name_; }
  const std::vector<StringTableEntry>& entries() const { return entries_; }
  // Null when there is no such entry.
  const StringTableEntry* find(std::int64_t keyId) const;
  const StringTableEntry* find(std::string_view keyName) const;

 private:
  std::string name_;
  std::vector<StringTableEntry> entries_;
  std::unordered_map<std::int64_t, size_t> byId_;
  std::unordered_map<std::string, size_t> byKey_;
};

}  // namespace engine
