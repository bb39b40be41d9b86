/*
 * Parses small inline tables and checks lookup by number and by name, then feeds in malformed
 * tables and checks the ContentError raised for each. The file name handed to parse matters for
 * the error text, which must begin with it and go on to name the entry and field at fault.
 */
#include "engine/services/StringTable.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

const char* kFile = "content/Localization/UI.json";

TEST(StringTableTest, FindsEntriesByKeyIdAndKeyNameWithTextsPerLocale) {
  StringTable table = StringTable::parse(Json::parse(R"({"entries": [
      {"id": 12, "key": "PlayButton", "texts": {"en": "Play", "fr": "Jouer"}},
      {"id": 3, "texts": {"en": "Retry"}}]})"),
                                         "UI", kFile);
  EXPECT_EQ(table.name(), "UI");
  // An assertion that stops the test, because the lines below dereference the result.
  ASSERT_NE(table.find(12), nullptr);
  EXPECT_EQ(table.find(12)->key, "PlayButton");
  EXPECT_EQ(*table.find(12)->text("fr"), "Jouer");
  // Compares pointers: both lookups must lead to the same entry, not to equal copies.
  EXPECT_EQ(table.find("PlayButton"), table.find(12));
  EXPECT_EQ(table.find(3)->key, "");
  // A locale without a text gives null and does not fall back to the English one.
  EXPECT_EQ(table.find(3)->text("fr"), nullptr);
  EXPECT_EQ(table.find(4), nullptr);
  EXPECT_EQ(table.find(""), nullptr);  // entries without a key name are not found by name
  EXPECT_EQ(table.entries().size(), 2u);
}

TEST(StringTableTest, MalformedTablesAreContentErrorsNamingFileEntryAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // A duplicate is reported at the later entry and points back to the earlier: in the first row
  // the second id 12 sits in entries[1], and entries[0] is named as the one that already has it.
  const Case cases[] = {
      {R"({"entries": [{"id": 12, "texts": {}}, {"id": 12, "texts": {}}]})",
       R"(content/Localization/UI.json, object "entries[1]", field "id": duplicate key id 12 (also entries[0]))"},
      {R"({"entries": [{"id": 1, "key": "A", "texts": {}}, {"id": 2, "key": "A", "texts": {}}]})",
       R"(field "key": duplicate key name "A" (also entries[0]))"},
      {R"({"entries": [{"id": 0, "texts": {}}]})", R"(field "id": key ids start at 1)"},
      {R"({"entries": [{"texts": {}}]})", R"(object "entries[0]", field "id": missing)"},
      {R"({"entries": [{"id": "12", "texts": {}}]})", R"(field "id": expected an integer, found string)"},
      {R"({"entries": [{"id": 1, "texts": {"en": 5}}]})", R"(field "texts.en": expected a string, found number)"},
      {R"({"entries": [{"id": 1}]})", R"(field "texts": missing)"},
      {R"({"entries": [{"id": 1, "texts": {}, "txt": {}}]})", R"(field "txt": unknown field)"},
      {R"({"entries": [7]})", R"(object "entries[0]": an entry is an object, found number)"},
      {R"({"rows": []})", R"("entries" is missing)"},
      {R"([])", R"(a string table is {"entries": [...]}, found array)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      StringTable::parse(Json::parse(c.json), "UI", kFile);
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      std::string what = e.what();
      EXPECT_EQ(what.rfind(kFile, 0), 0u) << what;
      // Most rows hold just a fragment of the message, so it is searched for anywhere, while the
      // check above pins the file name to the start.
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace engine
