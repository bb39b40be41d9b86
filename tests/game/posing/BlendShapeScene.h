#pragma once
// A headless level holding a face: one mesh with the shapes Smile, Sad,
// Blink, Wide_Pos and Wide_Neg (a BlendShapeModel maps it), and a mouth handle
// on a touch plane. Lines are added by the test before `open`; each is
// 2 units long along world x unless turned.
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/posing/BlendShapeGuideLine.h"
#include "game/posing/BlendShapeGuidePoint.h"
#include "game/posing/BlendShapeModel.h"
#include "game/posing/TouchPlane.h"
#include "tests/game/posing/PosingFixture.h"

namespace vandoly::testing {

class BlendShapeScene : public PosingFixture {
 protected:
  static constexpr float kLineLength = 2.0f;

  BlendShapeScene() {
    mesh.setVertices({engine::Vec3(0.0f)});
    for (const char* name : {"Smile", "Sad", "Blink", "Wide_Pos", "Wide_Neg"})
      mesh.addBlendShapeFrame(name, 100.0f, {engine::Vec3(0.0f, 1.0f, 0.0f)});
    makeLevel();
    engine::SceneObject& head = child("Head");
    head.addComponent<BlendShapeModel>();
    engine::SceneObject& faceObject = child("Face", &head);
    face = faceObject.addComponent<engine::SkinnedMeshRenderer>();
    face->sharedMesh = &mesh;
    engine::SceneObject& planeObject = child("Plane");
    plane = planeObject.addComponent<TouchPlane>();
    engine::SceneObject& handleObject = child("Handle", &planeObject);
    handle = handleObject.addComponent<BlendShapeGuidePoint>();
  }

  BlendShapeGuideLine& addLine(const std::string& name, const std::string& positive, const std::string& negative) {
    engine::SceneObject& lineObject = child(name, &handle->object());
    lineObject.transform().setLocalScale({kLineLength, 0.5f, 0.5f});
    auto* line = lineObject.addComponent<BlendShapeGuideLine>();
    line->skinnedMeshRenderer = face;
    line->positionBlendShapeName = positive;
    line->negativeBlendShapeName = negative;
    return *line;
  }
  // Opens the level and lets the lines take the mesh over and the handle
  // measure its target.
  void openAndSettle() {
    open();
    stepFrames(6);
  }
  // Places the handle at a world x (line units × kLineLength) and lets the lines follow.
  void moveHandleTo(const engine::Vec3& world) {
    handle->controlPoint->setPosition(world);
    stepFrames(1);
  }
  float weight(const char* name) const { return face->getBlendShapeWeight(name); }

  engine::Mesh mesh{"Face"};
  engine::SkinnedMeshRenderer* face = nullptr;
  TouchPlane* plane = nullptr;
  BlendShapeGuidePoint* handle = nullptr;
};

}  // namespace vandoly::testing
