/*
 * Owns a Bezier path and a lazily sampled vertex path. Edits only clear the up-to-date flag and
 * notify; the sampling cost is paid at the next `GetVertexPath`, so several edits in a row lead to
 * one rebuild unless a listener asks in between.
 */
#include "game/path/BendwireData.h"

#include <utility>

namespace vandoly {

void BendwireData::Initialize(bool defaultIs2D) {
  if (bezierPath_.points.empty()) CreateBezier(engine::Vec3(0.0f), defaultIs2D);
  // Points that were already present did not come through `replacePath`, so the cache is marked
  // stale here as well.
  vertexPathUpToDate_ = false;
  bezierPath_.OnModified.add(this, &BendwireData::BezierPathEdited);
}

void BendwireData::CreateBezier(const engine::Vec3& centre, bool defaultIs2D) {
  replacePath(BezierPath(centre, false, defaultIs2D ? PathSpace::xy : PathSpace::xyz));
}

void BendwireData::setBezierPath(BezierPath value) { replacePath(std::move(value)); }

// Swaps in a new path and moves the edit listener with it. The listener is added after the
// assignment because it belongs to the path's own event, which the assignment may change.
void BendwireData::replacePath(BezierPath path) {
  bezierPath_.OnModified.remove(this, &BendwireData::BezierPathEdited);
  bezierPath_ = std::move(path);
  bezierPath_.OnModified.add(this, &BendwireData::BezierPathEdited);
  // Cleared before the events, so a listener that asks for the vertex path gets one sampled from
  // the new Bezier path.
  vertexPathUpToDate_ = false;
  bezierOrVertexPathModified.invoke();
  bezierCreated.invoke();
}

const VertexPath& BendwireData::GetVertexPath(engine::Transform* transform) {
  // The transform is used only when rebuilding; while the cache is current, a different one passed
  // in has no effect.
  if (!vertexPathUpToDate_ || !vertexPath_) {
    // Built before the old one goes, so holders of the old reference can tell
    // a rebuild by address.
    auto rebuilt =
        std::make_unique<VertexPath>(bezierPath_, transform, vertexPathMaxAngleError, vertexPathMinVertexSpacing);
    // This destroys the old path and ends the life of references to it. If construction throws,
    // this line is not reached: the old path remains and the flag stays false, so the next call
    // tries again.
    vertexPath_ = std::move(rebuilt);
    vertexPathUpToDate_ = true;
  }
  return *vertexPath_;
}

void BendwireData::markStaleAndNotify() {
  vertexPathUpToDate_ = false;
  bezierOrVertexPathModified.invoke();
}

void BendwireData::BezierPathEdited() { markStaleAndNotify(); }
void BendwireData::VertexPathSettingsChanged() { markStaleAndNotify(); }
void BendwireData::PathModifiedByUndo() { markStaleAndNotify(); }
// Leaves the flag alone, since the samples are in local space and a move does not change them.
void BendwireData::PathTransformed() { bezierOrVertexPathModified.invoke(); }

void BendwireData::describe(engine::RecordBuilder<BendwireData>& b) {
  // The cached vertex path and its flag are left out of the record, as they can be derived from
  // the fields listed.
  b.field("_bezierPath", &BendwireData::bezierPath_)
      .field("vertexPathMaxAngleError", &BendwireData::vertexPathMaxAngleError)
      .field("vertexPathMinVertexSpacing", &BendwireData::vertexPathMinVertexSpacing)
      .field("showTransformTool", &BendwireData::showTransformTool)
      .field("displayAnchorPoints", &BendwireData::displayAnchorPoints)
      .field("displayControlPoints", &BendwireData::displayControlPoints)
      .field("bezierHandleScale", &BendwireData::bezierHandleScale)
      .field("showPathOptions", &BendwireData::showPathOptions)
      .field("showVertexPathOptions", &BendwireData::showVertexPathOptions)
      .field("tabIndex", &BendwireData::tabIndex);
}

}  // namespace vandoly
