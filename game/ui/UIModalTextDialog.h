#pragma once
// A modal text dialog over the current screen (never GameManager's current
// screen itself). `modalId` lets the level flow close one dialog by id; the
// player closes it through the base's dismissModal. A failure shows the red
// close button and bar.
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/LocalizedString.h"
#include "game/ui/UIManager.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace vandoly {

class UIModalTextDialog : public UIManager {
 public:
  // Texts whose objects may carry a localisation binder.
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Image> closeButton;
  engine::Ref<engine::Image> barImage;
  std::string redCloseButtonSprite;
  std::string redBarImageSprite;
  engine::Ref<engine::RectTransform> dialog;
  std::string modalId;

  // Plain texts; the binders stay as they are.
  void setMessage(const std::string& title, const std::string& message, bool success);
  // Localised texts through the texts' binders.
  void setMessage(const engine::LocalizedString& title, const engine::LocalizedString& message, bool success);
  void moveDialog(float x, float y);

 private:
  void showSuccess(bool success);
};

}  // namespace vandoly
