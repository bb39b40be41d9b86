/*
 * Sets the stencil comparison on the image's own material instance at each request, so a shared
 * material stays unchanged.
 */
#include "game/ui/CutoutMaskImage.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CutoutMaskImage, engine::Image> registration("CutoutMaskImage");

}  // namespace

engine::Material* CutoutMaskImage::materialForRendering() {
  engine::Material& own = instanceMaterial();
  own.setFloat("_StencilComp", kStencilNotEqual);
  return &own;
}

}  // namespace vandoly
