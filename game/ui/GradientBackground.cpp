/*
 * Rewrites the vertex colours of a four-vertex mesh; the blend between the edges comes from
 * interpolation across the quad.
 */
#include "game/ui/GradientBackground.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiMesh.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<GradientBackground, engine::MeshEffect> registration("GradientBackground", [](auto& t) {
  t.field("topColor", &GradientBackground::topColor).field("bottomColor", &GradientBackground::bottomColor);
});

}  // namespace

void GradientBackground::modifyMesh(engine::UiMesh& mesh) {
  // A quad's vertices run lower-left, upper-left, upper-right, lower-right.
  if (mesh.vertices.size() != 4) return;
  // These indices fit a single quad, hence the count check above. The colours are replaced, not
  // multiplied with what the vertices held.
  mesh.vertices[0].color = bottomColor;
  mesh.vertices[1].color = topColor;
  mesh.vertices[2].color = topColor;
  mesh.vertices[3].color = bottomColor;
}

}  // namespace vandoly
