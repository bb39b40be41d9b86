/*
 * Turns a parsed JSON table into entries that can be looked up by id or by name.
 * StringTable::parse makes one EntryReader per array element; the reader checks and copies the
 * fields, then parse records the entry in both index maps. Those maps hold positions in entries_,
 * so entries_ must keep its parse order. The first problem found throws, so a partly read table
 * never reaches the caller.
 */
#include "engine/services/StringTable.h"

#include "engine/content/ContentError.h"

namespace engine {
namespace {

// Keeps a reference to the file name, so a reader must not outlive that string; parse uses each
// one for a single loop pass.
class EntryReader {
 public:
  EntryReader(const std::string& file, size_t index) : file_(file), path_("entries[" + std::to_string(index) + "]") {}

  // The checks in read depend on this never returning: the code after them uses the iterator just
  // tested.
  [[noreturn]] void fail(const std::string& field, const std::string& detail) const {
    throw ContentError(ContentErrorPlace(file_, path_, field), detail);
  }

  StringTableEntry read(const Json& json) const {
    if (!json.is_object()) fail("", std::string("an entry is an object, found ") + json.type_name());
    StringTableEntry entry;
    auto id = json.find("id");
    if (id == json.end()) fail("id", "missing");
    if (!id->is_number_integer()) fail("id", std::string("expected an integer, found ") + id->type_name());
    entry.id = id->get<std::int64_t>();
    if (entry.id <= 0) fail("id", "key ids start at 1 (0 means \"not localised\"), found " + std::to_string(entry.id));

    if (auto key = json.find("key"); key != json.end()) {
      if (!key->is_string()) fail("key", std::string("expected a string, found ") + key->type_name());
      entry.key = key->get<std::string>();
    }

    auto texts = json.find("texts");
    if (texts == json.end()) fail("texts", "missing");
    if (!texts->is_object()) fail("texts", std::string("expected an object of locale code to text, found ") +
                                               texts->type_name());
    for (const auto& [code, text] : texts->items()) {
      if (!text.is_string()) fail("texts." + code, std::string("expected a string, found ") + text.type_name());
      entry.texts.emplace(code, text.get<std::string>());
    }

    // Comes after the required fields, so a misspelt "id" is reported as missing, while a misspelt
    // optional "key" is caught here instead of leaving the entry silently nameless.
    for (const auto& [field, value] : json.items())
      if (field != "id" && field != "key" && field != "texts") fail(field, "unknown field (an entry has id, key, texts)");
    return entry;
  }

 private:
  const std::string& file_;
  std::string path_;
};

}  // namespace

const std::string* StringTableEntry::text(std::string_view localeCode) const {
  // The map's std::less<> lets a string_view be looked up without building a std::string.
  auto it = texts.find(localeCode);
  return it == texts.end() ? nullptr : &it->second;
}

StringTable StringTable::parse(const Json& json, std::string name, const std::string& file) {
  auto fail = [&](const std::string& detail) { throw ContentError(ContentErrorPlace(file), detail); };
  if (!json.is_object()) fail(std::string("a string table is {\"entries\": [...]}, found ") + json.type_name());
  auto list = json.find("entries");
  if (list == json.end() || !list->is_array()) fail("a string table is {\"entries\": [...]}; \"entries\" is missing");

  StringTable table;
  table.name_ = std::move(name);
  for (size_t i = 0; i < list->size(); ++i) {
    EntryReader reader(file, i);
    StringTableEntry entry = reader.read((*list)[i]);
    // emplace keeps the existing element, so on a duplicate `it` gives the first holder: ids 12,
    // 13, 12 fail at entries[2] and mention entries[0].
    if (auto [it, added] = table.byId_.emplace(entry.id, i); !added)
      reader.fail("id", "duplicate key id " + std::to_string(entry.id) + " (also entries[" + std::to_string(it->second) +
                            "])");
    // Nameless entries stay out of byKey_, so several may coexist and find("") returns null.
    if (!entry.key.empty())
      if (auto [it, added] = table.byKey_.emplace(entry.key, i); !added)
        reader.fail("key", "duplicate key name \"" + entry.key + "\" (also entries[" + std::to_string(it->second) + "])");
    // Moved only now because the checks above still read entry.key. One push per pass puts the
    // entry at position i, as the maps recorded.
    table.entries_.push_back(std::move(entry));
  }
  return table;
}

const StringTableEntry* StringTable::find(std::int64_t keyId) const {
  auto it = byId_.find(keyId);
  return it == byId_.end() ? nullptr : &entries_[it->second];
}

const StringTableEntry* StringTable::find(std::string_view keyName) const {
  auto it = byKey_.find(std::string(keyName));
  return it == byKey_.end() ? nullptr : &entries_[it->second];
}

}  // namespace engine
