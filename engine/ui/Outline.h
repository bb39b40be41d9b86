#pragma once
// A mesh effect that rims its graphic: four copies of the graphic's mesh,
// shifted by ±effectDistance.x and ±effectDistance.y (canvas units) and
// drawn in effectColor before the graphic itself, so they show only round
// its edge. A copy's alpha is effectColor's alpha times the vertex's own.
//
// Content: {"type": "Outline", "fields": {"effectColor": [0, 0, 0, 0.5],
//           "effectDistance": [4, -4], "enabled": false}}
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/ui/MeshEffect.h"

namespace engine {

class Outline : public MeshEffect {
 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 effectDistance{1.0f, -1.0f};

  void modifyMesh(UiMesh& mesh) override;
};

}  // namespace engine
