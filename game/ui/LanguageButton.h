#pragma once
// One language of the language screen: its flag, and a checkmark while its
// language is the selected one. A click selects it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace vandoly {

class LanguageModel;

class LanguageButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> flagImage;
  engine::Ref<LanguageModel> model;
  engine::Ref<engine::Image> checkmarkImage;

  void refresh();
  void setSelected(bool selected);
  // Unknown locale: logged, nothing changes.
  void handleClick();

  void onStart() override;
};

}  // namespace vandoly
