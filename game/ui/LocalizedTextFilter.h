#pragma once
// Base of the components that rewrite a localised text: on creation the
// text on its object is rewritten, and again every string its binder
// delivers (a language change, say), so the rule holds in every language.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace vandoly {

class LocalizedTextFilter : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  void onCreate() override;

 protected:
  virtual void rewrite(std::string& s) = 0;

 private:
  void handleStringUpdated(std::string updated);
};

}  // namespace vandoly
