/*
 * Supplies what graphics share: the material to draw with, the mesh built from the rectangle and
 * passed through mesh effects, and the hit test in local space. While live, a graphic is listed in
 * its RectTransform's parts, and changes to its hit area invalidate the reach kept there.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace engine {

Graphic::~Graphic() = default;

RectTransform& Graphic::rectTransform() { return RectTransform::of(object()); }

Canvas* Graphic::canvas() const { return object().getComponentInParent<Canvas>(false); }

// Group alpha multiplies in: 0.5 under an effective group alpha of 0.5 gives 0.25. `color` itself
// stays unchanged.
Color Graphic::drawnColor() const { return color.withAlpha(color.a * CanvasGroup::effectOn(object()).alpha); }

Material& Graphic::defaultMaterial() {
  static Material* material = [] {
    auto shader = std::make_unique<Shader>();
    shader->name = "UI/Default";
    shader->renderQueue = 3000;
    shader->colors.set("_Color", Color::white);
    shader->textures.push_back("_MainTex");
    shader->floats.set("_Stencil", 0.0f);
    shader->floats.set("_StencilComp", 8.0f);
    shader->floats.set("_StencilOp", 0.0f);
    shader->floats.set("_StencilReadMask", 255.0f);
    shader->floats.set("_StencilWriteMask", 255.0f);
    shader->floats.set("_ColorMask", 15.0f);
    Shader& added = Shader::add(std::move(shader));
    static Material shared(&added, "Default UI Material");
    return &shared;
  }();
  return *material;
}

Material* Graphic::materialForRendering() {
  // Once an instance exists it wins, so assigning `material` afterwards has no effect on what is
  // drawn.
  if (instance_) return instance_.get();
  if (Material* m = material.get()) return m;
  return &defaultMaterial();
}

Material& Graphic::instanceMaterial() {
  if (!instance_) {
    // Goes through the virtual call, so a subclass's substitute material is what gets copied.
    Material* source = materialForRendering();
    instance_ = source->copy(source->name + " (Instance)");
  }
  return *instance_;
}

UiMesh Graphic::mesh() {
  UiMesh out;
  populateMesh(out, rectTransform().rect());
  // Effects run in component order, each working on the mesh the one before it left.
  for (auto& c : object().components())
    if (auto* effect = dynamic_cast<MeshEffect*>(c.get()); effect && effect->isActiveAndEnabled())
      effect->modifyMesh(out);
  return out;
}

void Graphic::populateMesh(UiMesh& mesh, const Rect& rect) { mesh.addQuad(rect.min(), rect.max(), color); }

bool Graphic::hitTest(Vec2 screenPoint, const Camera* camera) {
  Vec2 local;
  RectTransform& rect = rectTransform();
  // `local` is read only when the conversion succeeded.
  return UiSpace::screenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
         containsLocalPoint(local, rect.rect());
}

bool Graphic::containsLocalPoint(Vec2 p, const Rect& r) const {
  const Vec4& pad = raycastPadding;
  // Edges count as inside. With x from 0 to 100 and 10 off the left, 10 hits and 9 misses;
  // paddings of 60 on both sides leave nothing to hit.
  return p.x >= r.x + pad.x && p.y >= r.y + pad.y && p.x <= r.xMax() - pad.z && p.y <= r.yMax() - pad.w;
}

RaycastPadding& RaycastPadding::operator=(const Vec4& value) {
  value_ = value;
  owner_.hitAreaChanged();
  return *this;
}

void Graphic::hitAreaChanged() {
  // Padding can be assigned before the graphic is on an object, when there is no rectangle to
  // tell.
  if (!isAttached()) return;
  if (RectTransform* rect = RectTransform::find(object())) rect->invalidateReach();
}

void Graphic::onActivate() {
  RectTransform::addPart(rectTransform().mutableParts().graphics, this);
  hitAreaChanged();
}

void Graphic::onDeactivate() {
  // Looks the rectangle up without adding one, unlike rectTransform() in onActivate.
  if (auto* rect = object().getComponent<RectTransform>())
    RectTransform::removePart(rect->mutableParts().graphics, this);
}

namespace {
const TypeRegistration<Graphic, Behaviour> registration("Graphic", [](auto& t) {
  t.field("color", &Graphic::color)
      .field("raycastTarget", &Graphic::raycastTarget)
      .field("raycastPadding", &Graphic::raycastPadding)
      .field("material", &Graphic::material);
});
}  // namespace

}  // namespace engine
