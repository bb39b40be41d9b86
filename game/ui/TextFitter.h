#pragma once
// Base of the components that fit something to a localised text: on
// creation the text is upper-cased and fitted, and it is fitted again after
// every string its localisation binder delivers (a language change, say).
// A fit waits for the end of the frame, when the new string is laid out,
// then takes the font size best fit chose (as a whole canvas size) and lets
// the derived component place itself by the text's preferred width.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class LocalizedStringBinder;
class Text;
}  // namespace engine

namespace vandoly {

class TextFitter : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  float margin = 0.0f;  // canvas units

  void fit();

  void onCreate() override;
  void onDestroy() override;

 protected:
  // The text to fit at creation; the base keeps `text`.
  virtual engine::Text* textToFit() { return text.get(); }
  // Places the component once the text's font size is set.
  virtual void place(engine::Text& fitted) = 0;

 private:
  void handleStringUpdated(std::string updated);
  engine::Routine doFit();

  engine::Ref<engine::LocalizedStringBinder> binder_;
};

}  // namespace vandoly
