#pragma once
// A title held by value in other components: a fallback text and a
// string-table reference. Key id 0 shows the fallback and switches the
// text's binder off; any other id binds the text to that entry, and the
// binder renders it in the selected language.
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/services/LocalizedString.h"

namespace engine {
class Button;
class LocalizedStringBinder;
class Text;
}  // namespace engine

namespace vandoly {

struct LocalizedTitle {
  std::string title;  // the fallback
  engine::LocalizedString localizedTitle;
  bool ignoreLocalization = false;

  virtual ~LocalizedTitle() = default;

  // The table `localizedTitle` names; "Levels" (logged) when it names none.
  virtual std::string getTableReference() const;

  // With the binder on the text's object, when there is one.
  void setTitle(engine::Text& text) const;
  void setTitle(engine::Text& titleText, engine::LocalizedStringBinder* binder) const;
  // Every live text below the button.
  void setTitle(engine::Button& button) const;
  // Any key id below 1 counts as empty, whatever the fallback.
  bool isEmpty() const;

  template <typename R>
  static void describeFields(engine::RecordBuilder<R>& r) {
    // Members of the base, seen as members of R.
    r.field("title", static_cast<std::string R::*>(&R::title))
        .field("localizedTitle", static_cast<engine::LocalizedString R::*>(&R::localizedTitle))
        .field("ignoreLocalization", static_cast<bool R::*>(&R::ignoreLocalization));
  }
  static void describe(engine::RecordBuilder<LocalizedTitle>& r) { describeFields(r); }
};

// A title of a screen: always bound to the "UI" table.
struct UILocalizedTitle : LocalizedTitle {
  std::string getTableReference() const override { return "UI"; }
  static void describe(engine::RecordBuilder<UILocalizedTitle>& r) { describeFields(r); }
};

}  // namespace vandoly
