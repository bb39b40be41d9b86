/*
 * Replaces the mesh with five copies of itself: four shifted, tinted ones, then the untouched
 * original. Triangles later in the index list are drawn over earlier ones, so the original must
 * come last.
 */
#include "engine/ui/Outline.h"

#include <array>

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void Outline::modifyMesh(UiMesh& mesh) {
  const Vec2 d = effectDistance;
  const std::array<Vec2, 4> shifts{Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}};
  // A copy is needed because the mesh is both the source and the target. A quad of 4 vertices and
  // 6 indices grows to 20 and 30.
  const UiMesh graphic = mesh;
  mesh.clear();
  mesh.vertices.reserve(graphic.vertices.size() * (shifts.size() + 1));
  mesh.indices.reserve(graphic.indices.size() * (shifts.size() + 1));
  auto append = [&](Vec2 shift, const Color* tint) {
    // Indices in the source count from 0, so each copy's are moved up by the vertices already
    // present.
    const int base = static_cast<int>(mesh.vertices.size());
    for (UiVertex v : graphic.vertices) {
      v.position += Vec3(shift, 0.0f);
      // A vertex of alpha 0.5 under an effectColor of alpha 0.5 gets 0.25, so faded graphics have
      // faded rims.
      if (tint) v.color = Color{tint->r, tint->g, tint->b, tint->a * v.color.a};
      mesh.vertices.push_back(v);
    }
    for (int i : graphic.indices) mesh.indices.push_back(base + i);
  };
  for (const Vec2& shift : shifts) append(shift, &effectColor);
  append(Vec2(0.0f), nullptr);
}

namespace {
const TypeRegistration<Outline, MeshEffect> registration("Outline", [](auto& t) {
  t.field("effectColor", &Outline::effectColor)
      .field("effectDistance", &Outline::effectDistance)
      .property("enabled", static_cast<bool (Outline::*)() const>(&Outline::enabled),
                static_cast<void (Outline::*)(bool)>(&Outline::setEnabled));
});
}  // namespace

}  // namespace engine
