#pragma once
// Places a path in a level: holds one BezierPath, authored in local space,
// and hands out its VertexPath placed by this object's transform, sampled on
// first use and cached until the path is edited.
//
//   const VertexPath& p = bendwire->path();   // ask each time; don't keep it
//   Vec3 at = p.GetPointAtDistance(2.5f, EndOfPathInstruction::Stop);
//
// `pathUpdated` is raised once for every notifying edit of the path, for a
// new path, and for a change of the sampling settings made through
// EditorData().VertexPathSettingsChanged().
#include "engine/core/Behaviour.h"
#include "engine/runtime/Event.h"
#include "game/path/BendwireData.h"

namespace vandoly {

class Bendwire : public engine::Behaviour {
 public:
  engine::Event<> pathUpdated;

  // Editor-set; initialised on first use.
  BendwireData editorData;

  // Initialises the data on first use (a default 3D path when there is none).
  const VertexPath& path();
  BezierPath& bezierPath();
  void setBezierPath(BezierPath value);
  // The sampling settings are written through it.
  BendwireData& EditorData() { return editorData; }
  bool isVertexPathUpToDate() const { return editorData.vertexPathUpToDate(); }

  void InitializeEditorData(bool in2DMode);
  void TriggerPathUpdate() { pathUpdated.invoke(); }

 private:
  void initializeWhenNeeded();

  bool initialized_ = false;
};

}  // namespace vandoly
