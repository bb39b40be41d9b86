/*
 * Draws one camera's view in a fixed sequence: visible sub-meshes and strips are gathered into a
 * sorted list, per-frame uniforms are set, the items are drawn in order, then the particles. The
 * view-projection matrix, eye and camera axes are stored in members first, because sorting, strips
 * and particle quads read them. Unskinned meshes keep their geometry in a cache that is refilled
 * when a mesh's revision changes, while skinned meshes, strips and particles are rebuilt for each
 * draw and streamed. The scratch vectors are shared by these paths, so their contents don't
 * survive from one draw to the next.
 */
#include "engine/draw/SceneDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/SceneObject.h"
#include "engine/draw/GlPrograms.h"
#include "engine/draw/GlTextures.h"
#include "engine/draw/MeshDeformer.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

constexpr int kLineQueue = 3000;
const Color kFallbackColor = Color::magenta;
constexpr float kParticleConeDegrees = 25.0f;

// The blend factors by their numbers in material properties.
GLenum blendFactor(int value) {
  // The position in this table is the number stored in a material, so the order must not change.
  // The defaults in useMaterial rely on it too: 5 is GL_SRC_ALPHA and 10 is
  // GL_ONE_MINUS_SRC_ALPHA.
  static constexpr GLenum factors[] = {GL_ZERO,
                                       GL_ONE,
                                       GL_DST_COLOR,
                                       GL_SRC_COLOR,
                                       GL_ONE_MINUS_DST_COLOR,
                                       GL_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_COLOR,
                                       GL_DST_ALPHA,
                                       GL_ONE_MINUS_DST_ALPHA,
                                       GL_SRC_ALPHA_SATURATE,
                                       GL_ONE_MINUS_SRC_ALPHA};
  // The bound has to grow with the table; a number outside it gives GL_ONE.
  return value >= 0 && value < 11 ? factors[value] : GL_ONE;
}

// A null material and a missing property both give the fallback value, so callers may pass either
// without testing.
Color colorOr(const Material* material, const char* property, const Color& otherwise) {
  return material && material->hasProperty(property) ? material->getColor(property) : otherwise;
}

float floatOr(const Material* material, const char* property, float otherwise) {
  return material && material->hasProperty(property) ? material->getFloat(property) : otherwise;
}

// Null for a skinned renderer with no mesh, a mesh renderer with no filter, and for lines and
// trails, which collectItems and drawItem then handle as strips.
const Mesh* meshOf(Renderer& renderer) {
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) return skinned->sharedMesh.get();
  if (dynamic_cast<MeshRenderer*>(&renderer))
    if (const MeshFilter* filter = renderer.getComponent<MeshFilter>()) return filter->sharedMesh();
  return nullptr;
}

// The SplitMix64 mixing step: neighbouring inputs such as 0, 1 and 2 come out as unrelated-looking
// bits, yet the same input gives the same output. Unsigned overflow wraps and is part of the
// method.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1) and can't round
// up to 1: the largest is 16777215 / 16777216.
float unit(std::uint64_t bits) { return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24); }

void setMatrix(GlProgram& program, const char* name, const Mat4& m) {
  glUniformMatrix4fv(program.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

void setColor(GlProgram& program, const char* name, const Color& c) {
  glUniform4f(program.uniform(name), c.r, c.g, c.b, c.a);
}

void setRgb(GlProgram& program, const char* name, const Color& c) { glUniform3f(program.uniform(name), c.r, c.g, c.b); }

}  // namespace

// Both arguments are kept by reference and must outlive the drawer.
SceneDrawer::SceneDrawer(GlPrograms& programs, GlTextures& textures) : programs_(programs), textures_(textures) {}

void SceneDrawer::draw(const Camera& camera, RenderSystem& system) {
  // Matrices act from right to left: world to camera first, then projection.
  viewProjection_ = camera.projectionMatrix() * camera.worldToCameraMatrix();
  eye_ = camera.transform().position();
  cameraRight_ = camera.transform().right();
  cameraUp_ = camera.transform().up();
  // Needs eye_ from above, since the sort distance is measured from it.
  collectItems(camera, system);
  setFrameUniforms(system);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so a surface drawn again at the same depth isn't rejected.
  glDepthFunc(GL_LEQUAL);
  for (const Item& item : items_) drawItem(item);
  for (ParticleSystem* particles : system.particleSystems())
    if (particles && camera.cullingMask.contains(particles->object().layer())) drawParticles(*particles);
  // Depth writes must come back on, because clearing the depth buffer obeys the mask and would do
  // nothing after a blended draw.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
}

void SceneDrawer::collectItems(const Camera& camera, RenderSystem& system) {
  items_.clear();
  for (Renderer* renderer : system.renderers()) {
    if (!renderer || !renderer->enabled || !camera.cullingMask.contains(renderer->object().layer())) continue;
    const Bounds box = renderer->bounds();
    if (!camera.sees(box)) continue;
    const auto& materials = renderer->sharedMaterials();
    const Mesh* mesh = meshOf(*renderer);
    const bool strip = dynamic_cast<LineRenderer*>(renderer) || dynamic_cast<TrailRenderer*>(renderer);
    // A strip has no mesh but is still drawable; a renderer that is neither is dropped here.
    if (!mesh && !strip) continue;
    const int parts = mesh ? mesh->subMeshCount() : 1;
    // One distance, to the centre of the box, serves all parts of a renderer, so large or
    // interleaved objects are ordered only roughly.
    const float distance = math::distance(eye_, box.center);
    for (int part = 0; part < parts; ++part) {
      // When there are fewer materials than sub-meshes the last one is repeated: two materials on
      // four sub-meshes are used as 0, 1, 1, 1.
      Material* material =
          materials.empty() ? nullptr : materials[std::min(static_cast<size_t>(part), materials.size() - 1)].get();
      // Without a material a strip counts as transparent and a mesh as opaque.
      const int queue = material ? material->renderQueue() : (strip ? kLineQueue : 2000);
      items_.push_back({renderer, part, material, queue, distance});
    }
  }
  // Within an opaque queue distances 3 and 8 draw as 3, 8, so the depth test can reject hidden
  // pixels; above the transparent limit they draw as 8, 3, so blending lays near over far. Both
  // items share a queue by the time distance is compared, so testing one is enough. Stability
  // keeps sub-meshes of one renderer, which tie, in their own order.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue > kTransparentQueue) return a.distance > b.distance;
    return a.distance < b.distance;
  });
}

void SceneDrawer::setFrameUniforms(RenderSystem& system) {
  const Light* main = nullptr;
  // The strict comparison lets the first of several equally bright lights win.
  for (const Light* light : system.lights())
    if (light && light->enabled && light->type == LightType::Directional &&
        (!main || light->intensity > main->intensity))
      main = light;
  const RenderSettings::Values& settings = system.settings();
  GlProgram& lit = programs_.lit;
  if (lit.valid()) {
    glUseProgram(lit.id());
    setMatrix(lit, "uViewProjection", viewProjection_);
    glUniform3f(lit.uniform("uCameraPosition"), eye_.x, eye_.y, eye_.z);
    // A light shines along its forward axis, so the direction towards it is the opposite. With no
    // light the direction is a placeholder, as the colour sent is black.
    const Vec3 toLight = main ? -main->transform().forward() : Vec3(0.0f, 1.0f, 0.0f);
    glUniform3f(lit.uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    setRgb(lit, "uLightColor", main ? main->color * main->intensity : Color::black);
    setRgb(lit, "uAmbient", settings.ambientLight * settings.ambientIntensity);
    glUniform1i(lit.uniform("uFog"), settings.fog ? 1 : 0);
    setRgb(lit, "uFogColor", settings.fogColor);
    glUniform1f(lit.uniform("uFogDensity"), settings.fogDensity);
    // Texture unit 0 is where useMaterial binds the main texture.
    glUniform1i(lit.uniform("uMainTex"), 0);
  }
  // Uniforms belong to one program and glUniform writes to the one in use, so each program is made
  // current and given its own copy of the matrix.
  for (GlProgram* flat : {&programs_.coloured, &programs_.fallback})
    if (flat->valid()) {
      glUseProgram(flat->id());
      setMatrix(*flat, "uViewProjection", viewProjection_);
    }
}

void SceneDrawer::drawItem(const Item& item) {
  Renderer& renderer = *item.renderer;
  // Tested before meshOf, which would also return this mesh but lose the fact that it is skinned.
  // The return keeps a skinned renderer without a mesh from reaching drawStrip.
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
    if (const Mesh* mesh = skinned->sharedMesh.get()) drawMesh(item, *mesh, renderer.transform().localToWorldMatrix(), true);
    return;
  }
  if (const Mesh* mesh = meshOf(renderer)) {
    drawMesh(item, *mesh, renderer.transform().localToWorldMatrix(), false);
    return;
  }
  drawStrip(item);
}

void SceneDrawer::useMaterial(const Material* material, bool forLit) {
  const int queue = material ? material->renderQueue() : 2000;
  // This only picks defaults; blend factors and depth writing set in the material win. Queue 3000
  // with none of them set blends with factors 5 and 10 and writes no depth, while queue 2000 gets
  // 1 and 0 and writes depth.
  const bool blended = queue > kTransparentQueue ||
                       (material && (material->isKeywordEnabled("_ALPHABLEND_ON") ||
                                     material->isKeywordEnabled("_ALPHAPREMULTIPLY_ON")));
  const GLenum source = blendFactor(static_cast<int>(floatOr(material, "_SrcBlend", blended ? 5.0f : 1.0f)));
  const GLenum destination = blendFactor(static_cast<int>(floatOr(material, "_DstBlend", blended ? 10.0f : 0.0f)));
  // One and zero simply replace the target colour, so blending can be off.
  if (source == GL_ONE && destination == GL_ZERO) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(source, destination);
  }
  glDepthMask(floatOr(material, "_ZWrite", blended ? 0.0f : 1.0f) != 0.0f ? GL_TRUE : GL_FALSE);
  // Blend and depth state are set by now, so the fallback program gets them as well.
  if (!forLit) return;
  GlProgram& lit = programs_.lit;
  glUseProgram(lit.id());
  setColor(lit, "uColor", colorOr(material, Material::kMainColor, Color::white));
  setRgb(lit, "uEmission", colorOr(material, "_EmissionColor", Color::black));
  const unsigned texture =
      material && material->hasProperty(Material::kMainTexture) ? textures_.texture(material->mainTexture()) : 0;
  glUniform1i(lit.uniform("uHasTexture"), texture ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // A non-zero texture implies a non-null material, which is what allows the dereference here and
  // in the next line.
  const Vec2 scale = texture ? material->mainTextureScale() : Vec2(1.0f);
  const Vec2 offset = texture ? material->mainTextureOffset() : Vec2(0.0f);
  glUniform4f(lit.uniform("uTextureTransform"), scale.x, scale.y, offset.x, offset.y);
  glUniform1f(lit.uniform("uGlossiness"), floatOr(material, "_Glossiness", 0.5f));
  const bool cutout = material && material->isKeywordEnabled("_ALPHATEST_ON");
  // With the keyword off the threshold is -1, below the 0 to 1 range of alpha.
  glUniform1f(lit.uniform("uCutoff"), cutout ? floatOr(material, "_Cutoff", 0.5f) : -1.0f);
  glUniform1i(lit.uniform("uShading"), static_cast<int>(GlPrograms::shadingOf(material)));
}

void SceneDrawer::drawMesh(const Item& item, const Mesh& mesh, const Mat4& objectMatrix, bool skinned) {
  const bool lit = programs_.lit.valid();
  useMaterial(item.material, lit);
  GlProgram& program = lit ? programs_.lit : programs_.fallback;
  if (!lit) {
    glUseProgram(program.id());
    setColor(program, "uColor", kFallbackColor);
  }
  Mat4 model = objectMatrix;
  // On success vertices_ already holds world-space positions, so applying the object's matrix as
  // well would transform them twice.
  if (skinned && deformedVertices(static_cast<const SkinnedMeshRenderer&>(*item.renderer), mesh, vertices_))
    model = Mat4(1.0f);
  setMatrix(program, "uModel", model);
  const glm::mat3 linear(model);
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale:
  // stretching x by 2 multiplies a normal's x by one half.
  if (lit)
    glUniformMatrix3fv(program.uniform("uNormalMatrix"), 1, GL_FALSE,
                       glm::value_ptr(glm::transpose(glm::inverse(linear))));
  // Clockwise triangles face the viewer; a mirroring transform turns that round.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
  if (!skinned) {
    Upload& uploaded = upload(mesh);
    const auto [first, count] = uploaded.subMeshes[static_cast<size_t>(item.subMesh)];
    uploaded.geometry.draw(first, count);
    return;
  }
  // vertices_ holds the whole mesh but only this sub-mesh's triangles are sent, so a skinned mesh
  // goes through deformation and streaming once for each sub-mesh.
  subMeshIndices_.clear();
  for (int index : mesh.getTriangles(item.subMesh)) subMeshIndices_.push_back(static_cast<std::uint32_t>(index));
  stream(vertices_, subMeshIndices_);
}

SceneDrawer::Upload& SceneDrawer::upload(const Mesh& mesh) {
  Upload& entry = uploads_[&mesh];
  // The source check matters because a new mesh may be allocated at a destroyed one's address and
  // find the old entry. A fresh entry has no source and falls through to the upload.
  if (entry.source.get() == &mesh && entry.revision == mesh.revision() && !entry.subMeshes.empty()) return entry;
  entry.source = Ref<Mesh>(const_cast<Mesh*>(&mesh));
  entry.revision = mesh.revision();
  restVertices(mesh, vertices_);
  indices_.clear();
  entry.subMeshes.clear();
  for (const auto& part : mesh.subMeshes()) {
    // Recorded before the indices are appended, so the current size is the part's first index:
    // parts of 6 and 3 indices give (0, 6) and (6, 3).
    entry.subMeshes.emplace_back(static_cast<int>(indices_.size()), static_cast<int>(part.size()));
    for (int index : part) indices_.push_back(static_cast<std::uint32_t>(index));
  }
  entry.geometry.upload(vertices_, indices_, false);
  return entry;
}

void SceneDrawer::stream(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices) {
  stream_.upload(vertices, indices, true);
  stream_.draw(0, static_cast<int>(indices.size()));
}

// Callers check that the coloured program is valid and fill both vectors first. Depth is tested
// but not written, so solid objects hide these shapes while overlapping quads don't cut holes in
// each other.
void SceneDrawer::drawFlat() {
  glUseProgram(programs_.coloured.id());
  glUniform1i(programs_.coloured.uniform("uTextureMode"), 0);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  stream(vertices_, indices_);
}

void SceneDrawer::drawStrip(const Item& item) {
  std::vector<Vec3> points;
  float startWidth = 1.0f, endWidth = 1.0f;
  const Gradient* gradient = nullptr;
  if (auto* line = dynamic_cast<LineRenderer*>(item.renderer)) {
    const Mat4 toWorld = line->transform().localToWorldMatrix();
    // The w of 1 makes the translation apply to local points.
    for (const Vec3& p : line->positions) points.push_back(line->useWorldSpace ? p : Vec3(toWorld * Vec4(p, 1.0f)));
    // Repeating the first point closes the line; with two points it would only retrace the same
    // segment.
    if (line->loop && points.size() > 2) points.push_back(points.front());
    startWidth = line->startWidth * line->widthMultiplier;
    endWidth = line->endWidth * line->widthMultiplier;
    gradient = &line->colorGradient;
  } else if (auto* trail = dynamic_cast<TrailRenderer*>(item.renderer)) {
    // The trail starts at its object and runs back through older points.
    points.push_back(trail->transform().position());
    for (int i = trail->positionCount() - 1; i >= 0; --i) points.push_back(trail->getPosition(i));
    startWidth = trail->startWidth;
    endWidth = trail->endWidth;
    gradient = &trail->colorGradient;
  }
  // At least two points keep n - 1 above zero below, and also mean that one of the branches has
  // set gradient.
  if (points.size() < 2 || !programs_.coloured.valid()) return;
  const Color tint = colorOr(item.material, Material::kMainColor, Color::white);
  vertices_.clear();
  indices_.clear();
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    // Counts points, not length: five points get 0, 0.25, 0.5, 0.75 and 1 however far apart they
    // are.
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // Inner points take the direction between their two neighbours, which evens out corners; the
    // ends use their single segment.
    const Vec3 along = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
    // Perpendicular to both the line and the view, so the ribbon faces the eye. Widths 1 to 0 at t
    // = 0.25 give 0.375 to each side.
    const Vec3 side = math::normalized(math::cross(along, eye_ - points[i])) *
                      (0.5f * (startWidth + (endWidth - startWidth) * t));
    DrawVertex v;
    v.color = gradient->evaluate(t) * tint;
    v.position = points[i] - side;
    vertices_.push_back(v);
    v.position = points[i] + side;
    vertices_.push_back(v);
    if (i + 1 < n) {
      // Point i owns vertices 2i and 2i + 1, so i = 1 joins 2, 3, 5 and 2, 5, 4. The last point
      // has no successor and adds no triangles.
      const auto k = static_cast<std::uint32_t>(2 * i);
      for (std::uint32_t index : {k, k + 1, k + 3, k, k + 3, k + 2}) indices_.push_back(index);
    }
  }
  drawFlat();
}

// No particle is stored: each position is computed afresh from its batch's birth, its number k and
// the age. Origin and rotation are the current ones, so particles already in flight move with
// their object.
void SceneDrawer::drawParticles(const ParticleSystem& system) {
  if (system.particleCount() == 0 || !programs_.coloured.valid()) return;
  const Vec3 origin = system.transform().position();
  const Quat turn = system.transform().rotation();
  const Vec3 gravity = Vec3(0.0f, -9.81f, 0.0f) * system.main.gravityModifier;
  const float speed = system.main.startSpeed;
  const float half = 0.5f * system.main.startSize;
  const Vec3 right = cameraRight_ * half, up = cameraUp_ * half;
  const float coneCos = std::cos(kParticleConeDegrees * 3.14159265f / 180.0f);
  vertices_.clear();
  indices_.clear();
  for (const ParticleSystem::Batch& batch : system.batches()) {
    // Subtracting before the cast keeps a small age precise when both times are large.
    const float age = static_cast<float>(system.age() - batch.birth);
    std::uint64_t seed;
    // The bit pattern of the birth time is the seed, so batches born at the same moment share
    // their directions.
    std::memcpy(&seed, &batch.birth, sizeof seed);
    for (int k = 0; k < batch.count; ++k) {
      // Each particle leaves in its own direction inside a cone around the
      // object's up, the same every frame.
      const std::uint64_t bits = mix(seed ^ static_cast<std::uint64_t>(k));
      // An even spread in the cosine is an even spread over the cone's cap. With coneCos about
      // 0.906, unit values of 0 and 0.5 give 1 (straight along the axis) and about 0.953.
      const float cosTheta = 1.0f - unit(bits) * (1.0f - coneCos);
      // Rounding could push the difference slightly below zero, where the root is NaN.
      const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
      // Mixing again gives an angle that doesn't follow the tilt.
      const float phi = 6.2831853f * unit(mix(bits));
      const Vec3 direction = turn * Vec3(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
      // Gravity is added after the rotation, so it stays world-down. At speed 5, modifier 1 and
      // age 2, a particle sent straight up is at 10 - 19.62 = -9.62.
      const Vec3 at = origin + direction * (speed * age) + gravity * (0.5f * age * age);
      const auto base = static_cast<std::uint32_t>(vertices_.size());
      // The corners run round the quad, so 0, 1, 2 and 0, 2, 3 split it along one diagonal.
      const Vec3 corners[4] = {at - right - up, at - right + up, at + right + up, at + right - up};
      for (const Vec3& corner : corners) {
        DrawVertex v;
        v.position = corner;
        v.color = system.main.startColor;
        vertices_.push_back(v);
      }
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    }
  }
  // All batches go out in one draw, blended in batch order without sorting by distance.
  drawFlat();
}

void SceneDrawer::collect() {
  // The key may point to a destroyed mesh, so it is only compared, not followed.
  std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.get() != entry.first; });
}

}  // namespace engine
