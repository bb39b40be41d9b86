#pragma once
// Enables `component` on start when the selected locale's culture name is
// `locale` ("fr-FR"): content shown in one language only.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class EnableForLocale : public engine::Behaviour {
 public:
  std::string locale;
  engine::Ref<engine::Behaviour> component;

  void onStart() override;
};

}  // namespace vandoly
