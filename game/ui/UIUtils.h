#pragma once
// Canvas placement over world objects and the greying-out of buttons.
//
// Canvas positions here are anchored positions: relative to the canvas
// pivot for the RectTransform form, relative to the canvas centre for the
// Canvas forms, in canvas units. They hold for every canvas mode, since they
// come from the viewport fraction times the canvas rectangle's size.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/services/LocalizedString.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class LocalizedStringBinder;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace vandoly {

class UIUtils {
 public:
  // For an element anchored at the canvas pivot.
  static engine::Vec2 WorldToCanvasPosition(engine::RectTransform& canvas, const engine::Camera& camera,
                                            const engine::Vec3& position);
  // camera null = the main camera; zero without any camera.
  static engine::Vec3 WorldToCanvasPosition(engine::Canvas& canvas, const engine::Vec3& worldPosition,
                                            const engine::Camera* camera = nullptr);
  // For an element anchored at the canvas centre; z is 0.
  static engine::Vec3 ViewportToCanvasPosition(engine::Canvas& canvas, const engine::Vec3& viewportPosition);
  static engine::Vec3 ScreenToCanvasPosition(engine::Canvas& canvas, const engine::Vec3& screenPosition);

  // Looks disabled and stays clickable: shrinks each button to 0.95 over
  // 0.5 s and dims its live images (alpha × 0.7) and texts (alpha × 0.4);
  // every call dims again. Null entries are skipped.
  static void disableButtons(const std::vector<engine::Button*>& buttons);
  static void disableButton(engine::Button* button);
  // Every live localisation binder below the button takes the string.
  static void setButtonText(engine::Button& button, const engine::LocalizedString& string);
  // keyId 0: `fallback` as plain text with the binder off. Otherwise the
  // "Levels" entry keyId through the binder, whatever the fallback. Either
  // part may be missing.
  static void setLevelsText(engine::Text* text, engine::LocalizedStringBinder* binder, std::int64_t keyId,
                            const std::string& fallback);

  // A live copy of a hidden icon at `position`, beside the icon, of a random
  // size (0.75 to 1.25 times its own) and fading in: a gem or coin that is
  // about to fly to its counter.
  static engine::SceneObject& spawnFlyingIcon(engine::SceneObject& icon, engine::Vec3 position);
};

}  // namespace vandoly
