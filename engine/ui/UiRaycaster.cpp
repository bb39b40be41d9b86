#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneHost.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

struct Candidate {
  UiRaycastHit hit;
  bool world = false;  // on a world canvas: drawn under every screen canvas
  int sortingOrder = 0;
  float distance = 0.0f;  // from the camera, world canvases only
  std::vector<int> path;  // scene, then sibling indices from the root
};

std::vector<int> hierarchyPath(const SceneObject& object) {
  std::vector<int> path;
  for (const SceneObject* o = &object; o; o = o->parent()) path.push_back(o->transform().siblingIndex());
  if (SceneHost* host = SceneHost::current()) {
    const auto scenes = host->scenes();
    auto at = std::find(scenes.begin(), scenes.end(), object.scene());
    path.push_back(static_cast<int>(at - scenes.begin()));
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// Every live mask at or above the object lets the point through.
bool insideMasks(const SceneObject& object, Vec2 screenPoint, const Camera* camera) {
  for (const SceneObject* o = &object; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* mask = dynamic_cast<Mask*>(c.get()); mask && !mask->lets(screenPoint, camera)) return false;
  return true;
}

// Top-most first.
bool drawnAbove(const Candidate& a, const Candidate& b) {
  if (a.world != b.world) return !a.world;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.world && a.distance != b.distance) return a.distance < b.distance;
  return std::lexicographical_compare(b.path.begin(), b.path.end(), a.path.begin(), a.path.end());
}

}  // namespace

std::vector<UiRaycastHit> UiRaycaster::raycastAll(const std::vector<Graphic*>& graphics, Vec2 screenPoint) {
  std::vector<Candidate> found;
  for (Graphic* graphic : graphics) {
    if (!graphic || !graphic->raycastTarget) continue;
    Canvas* canvas = graphic->canvas();
    if (!canvas) continue;
    Camera* camera = canvas->eventCamera();
    if (!canvas->isScreenSpace() && !camera) continue;
    if (!graphic->hitTest(screenPoint, camera)) continue;
    SceneObject& object = graphic->object();
    if (!CanvasGroup::effectOn(object).blocksRaycasts) continue;
    if (!insideMasks(object, screenPoint, camera)) continue;

    Candidate c;
    c.hit.object = &object;
    c.hit.graphic = graphic;
    c.hit.canvas = canvas;
    c.hit.camera = camera;
    c.hit.screenPosition = screenPoint;
    UiSpace::screenPointToWorldPointInRectangle(graphic->rectTransform(), screenPoint, camera, c.hit.worldPosition);
    c.world = !canvas->isScreenSpace();
    c.sortingOrder = canvas->sortingCanvas().sortingOrder;
    if (camera) c.distance = math::distance(camera->transform().position(), c.hit.worldPosition);
    c.path = hierarchyPath(object);
    found.push_back(std::move(c));
  }
  std::stable_sort(found.begin(), found.end(), drawnAbove);
  std::vector<UiRaycastHit> hits;
  hits.reserve(found.size());
  for (Candidate& c : found) hits.push_back(std::move(c.hit));
  return hits;
}

}  // namespace engine
