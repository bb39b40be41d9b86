#pragma once
// A level's message: the HUD shows one text per message component of the
// level while `visible` is set. Level events switch it through setVisible
// and makeInvisibleIfTrue; its string is a "Levels" entry with `message` as
// the fallback.
#include <string>

#include "game/ui/LocalizedStringComponent.h"

namespace vandoly {

class MessageFeedback : public LocalizedStringComponent {
 public:
  std::string message;  // the fallback
  bool visible = false;
  bool hideOnDisable = false;

  std::string getLocalizationFallbackString() override { return message; }

  void setVisible(bool b) { visible = b; }
  // Hides only: a false argument changes nothing.
  void makeInvisibleIfTrue(bool invisible) {
    if (invisible) visible = false;
  }
  void onDeactivate() override {
    if (hideOnDisable) visible = false;
  }
};

}  // namespace vandoly
