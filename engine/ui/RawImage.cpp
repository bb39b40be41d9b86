/*
 * Draws one quad stretched over the whole rectangle, without keeping the texture's proportions;
 * uvRect's corners map to the rectangle's corners.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::populateMesh(UiMesh& mesh, const Rect& rect) {
  mesh.addQuad(rect.min(), rect.max(), color, uvRect.min(), uvRect.max());
}

namespace {
const TypeRegistration<RawImage, Graphic> registration("RawImage", [](auto& t) {
  t.field("texture", &RawImage::texture).field("uvRect", &RawImage::uvRect);
});
}  // namespace

}  // namespace engine
