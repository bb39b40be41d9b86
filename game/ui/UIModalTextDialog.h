#pragma once
// A modal text dialog over the current screen (never GameManager's current
// screen itself). `modalId` lets the level flow close one dialog by id; the
// player closes it through the base's dismissModal.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class UIModalTextDialog : public UIManager {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;
  std::string modalId;

  // Shows the texts. `success` false asks for the dialog's warning look,
  // which comes with its pictures.
  void setMessage(const std::string& title, const std::string& message, bool success);
};

}  // namespace vandoly
