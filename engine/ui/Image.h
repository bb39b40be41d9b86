#pragma once
// A picture on the canvas: a sprite (by name; headless there are no pixels)
// tinted by `color`. A Filled image shows only `fillAmount` (0..1) of its
// rectangle:
//   Horizontal / Vertical  a strip from the origin side (fillOrigin 0 =
//                          left / bottom, 1 = right / top)
//   Radial90 / 180 / 360   a wedge swept around a corner, the middle of an
//                          edge or the centre (fillOrigin picks which, 0..3),
//                          clockwise unless fillClockwise is false
// Pointers hit the whole rectangle whatever the fill.
#include <array>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

template <>
struct EnumNames<ImageType> {
  static constexpr std::array<std::pair<const char*, ImageType>, 4> names{{{"Simple", ImageType::Simple},
                                                                           {"Sliced", ImageType::Sliced},
                                                                           {"Tiled", ImageType::Tiled},
                                                                           {"Filled", ImageType::Filled}}};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr std::array<std::pair<const char*, FillMethod>, 5> names{{{"Horizontal", FillMethod::Horizontal},
                                                                            {"Vertical", FillMethod::Vertical},
                                                                            {"Radial90", FillMethod::Radial90},
                                                                            {"Radial180", FillMethod::Radial180},
                                                                            {"Radial360", FillMethod::Radial360}}};
};

class Image : public Graphic {
 public:
  std::string sprite;  // empty: a plain rectangle of colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void setFillAmount(float amount);

  void setSprite(std::string name);

 protected:
  void populateMesh(UiMesh& mesh, const Rect& rect) override;

 private:
  void populateRadial(UiMesh& mesh, const Rect& rect) const;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
