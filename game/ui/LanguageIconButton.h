#pragma once
// The flag of the selected language on a screen; a click opens the language
// screen beside the current one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace vandoly {

class LanguageUI;

class LanguageIconButton : public engine::Behaviour {
 public:
  engine::Ref<LanguageUI> languageUiTemplate;
  engine::Ref<engine::Image> flagImage;

  void handleClick();

  void onStart() override;
};

}  // namespace vandoly
