#pragma once
// The data of a path holder (Bendwire): the Bezier path, the vertex path
// sampled from it (cached until the path or the sampling settings change) and
// the sampling settings.
//
// The cache is marked stale by every notifying edit of the Bezier path and by
// VertexPathSettingsChanged. Writing the settings directly does not mark it:
// the new values apply at the next rebuild.
//
// Neither copyable nor movable: the path's listeners point back at this record.
#include <memory>

#include "engine/core/FieldCodec.h"
#include "engine/math/Types.h"
#include "engine/runtime/Event.h"
#include "game/path/BezierPath.h"
#include "game/path/VertexPath.h"

namespace engine {
class Transform;
}

namespace vandoly {

class BendwireData {
 public:
  BendwireData() = default;
  BendwireData(const BendwireData&) = delete;
  BendwireData& operator=(const BendwireData&) = delete;

  // After any change of the path or of the sampling settings.
  engine::Event<> bezierOrVertexPathModified;
  // After a new Bezier path is created or assigned.
  engine::Event<> bezierCreated;

  float vertexPathMaxAngleError = 0.3f;      // degrees
  float vertexPathMinVertexSpacing = 0.01f;  // local units

  // Editor display switches, kept so authored content keeps them; nothing at
  // run time reads them.
  bool showTransformTool = true;
  bool displayAnchorPoints = true;
  bool displayControlPoints = true;
  float bezierHandleScale = 1.0f;
  bool showPathOptions = true;
  bool showVertexPathOptions = true;
  int tabIndex = 0;

  // Creates the default path when there is none (an empty point list) and
  // listens to the path's edits.
  void Initialize(bool defaultIs2D);
  // A new default two-anchor open path at `centre`, in `xy` space when
  // defaultIs2D, else `xyz`.
  void CreateBezier(const engine::Vec3& centre, bool defaultIs2D = false);
  void ResetBezierPath(const engine::Vec3& centre, bool defaultIs2D = false) { CreateBezier(centre, defaultIs2D); }

  BezierPath& bezierPath() { return bezierPath_; }
  const BezierPath& bezierPath() const { return bezierPath_; }
  void setBezierPath(BezierPath value);

  bool vertexPathUpToDate() const { return vertexPathUpToDate_; }
  // The cached vertex path, rebuilt first when stale, placed by `transform`.
  // The reference stays valid until the next rebuild; ask again rather than
  // keeping it. Throws std::invalid_argument for a path without a segment.
  const VertexPath& GetVertexPath(engine::Transform* transform);

  void BezierPathEdited();
  void VertexPathSettingsChanged();
  void PathModifiedByUndo();
  // The holder moved: world results follow without a rebuild.
  void PathTransformed();

  static void describe(engine::RecordBuilder<BendwireData>& b);

 private:
  void replacePath(BezierPath path);
  void markStaleAndNotify();

  BezierPath bezierPath_;
  std::unique_ptr<VertexPath> vertexPath_;
  bool vertexPathUpToDate_ = false;
};

}  // namespace vandoly
