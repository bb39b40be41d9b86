/*
 * Gives a level object access to its path data, initialising that data on first use and passing
 * its change event on as `pathUpdated`. The accessors `path`, `bezierPath` and `setBezierPath` go
 * through the same check first.
 */
#include "game/path/Bendwire.h"

#include <utility>

#include "engine/core/TypeRegistry.h"

namespace vandoly {

namespace {
const engine::TypeRegistration<Bendwire, engine::Behaviour> registration("Bendwire", [](auto& t) {
  t.field("editorData", &Bendwire::editorData).operation("TriggerPathUpdate", &Bendwire::TriggerPathUpdate);
});
}  // namespace

void Bendwire::initializeWhenNeeded() {
  if (!initialized_) InitializeEditorData(false);
}

const VertexPath& Bendwire::path() {
  initializeWhenNeeded();
  return editorData.GetVertexPath(&transform());
}

BezierPath& Bendwire::bezierPath() {
  initializeWhenNeeded();
  return editorData.bezierPath();
}

void Bendwire::setBezierPath(BezierPath value) {
  // Initialising first attaches the listener, so assigning the new path also raises `pathUpdated`.
  initializeWhenNeeded();
  editorData.setBezierPath(std::move(value));
}

void Bendwire::InitializeEditorData(bool in2DMode) {
  // Removing before adding keeps a repeated call from attaching the listener twice. It is attached
  // before `Initialize` so that creating a default path is reported too.
  editorData.bezierOrVertexPathModified.remove(this, &Bendwire::TriggerPathUpdate);
  editorData.bezierOrVertexPathModified.add(this, &Bendwire::TriggerPathUpdate);
  editorData.Initialize(in2DMode);
  initialized_ = true;
}

}  // namespace vandoly
