#pragma once
// One circle of a progression panel: orange while to come, green once
// reached (popping in when animated), or a chest at the end.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace vandoly {

class ProgressionCircle : public engine::Behaviour {
 public:
  static constexpr float kPopDelaySeconds = 0.5f, kPopSeconds = 1.5f;

  engine::Ref<engine::Image> orangeImage;
  engine::Ref<engine::Image> greenImage;
  engine::Ref<engine::Image> chestImage;

  bool isGreen() const;
  void makeGreen(bool animate);
  void showChest();

  void onCreate() override;
};

}  // namespace vandoly
