#pragma once
// A canvas element that holds the step level's touch input back until a
// finger lands on it: on its first start it switches the level's touch source
// off (outside a step level it deactivates itself); when the pointer enters
// it and a level is loaded, it switches the level's touch source back on and
// destroys its own object.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace vandoly {

class EnableInputManagerOnPress : public engine::Behaviour,
                                  public engine::PointerEnterHandler,
                                  public engine::PointerDownHandler {
 public:
  void onStart() override;
  void onPointerEnter(engine::PointerEventData& event) override;
  void onPointerDown(engine::PointerEventData&) override {}
};

}  // namespace vandoly
