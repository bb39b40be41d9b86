/*
 * Resolves clip curves to transforms and blend shapes once, in bind, so that posing works by index
 * and needs no path lookups. The apply method samples one or two clips into scratch poses that
 * start from rest, blends them, and writes the result to the scene. Bind must run before apply,
 * since it fills the tables and sizes the scratch arrays. Rest values outlive a rebind, while the
 * other tables are rebuilt.
 */
#include "engine/animation/SkeletonBinding.h"

#include <algorithm>

#include "engine/animation/KeySampler.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

// Leaves `restPoses_` and `restWeights_` alone, as the next bind needs them to recover the true
// rest values.
void SkeletonBinding::clear() {
  bones_.clear();
  clips_.clear();
  shapes_.clear();
}

int SkeletonBinding::boneFor(Transform& t) {
  // Curves from several clips that reach the same transform share one entry, so each bone is
  // blended and written once.
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].transform.get() == &t) return static_cast<int>(i);
  Bone bone;
  bone.transform = &t;
  bool known = false;
  for (auto& [transform, rest] : restPoses_)
    if (transform.get() == &t) {
      bone.rest = rest;
      known = true;
    }
  if (!known) {
    // The current local pose counts as rest only on first sight of a transform; later it may hold
    // an animated pose.
    bone.rest = LocalPose{t.localPosition(), t.localRotation(), t.localScale()};
    // Entries whose transform is gone are dropped before adding one, which keeps the list from
    // growing with dead bones.
    std::erase_if(restPoses_, [](const auto& entry) { return entry.first.isNull(); });
    restPoses_.emplace_back(&t, bone.rest);
  }
  bones_.push_back(bone);
  return static_cast<int>(bones_.size()) - 1;
}

int SkeletonBinding::shapeFor(SkinnedMeshRenderer& renderer, int index) {
  for (size_t i = 0; i < shapes_.size(); ++i)
    if (shapes_[i].renderer.get() == &renderer && shapes_[i].index == index) return static_cast<int>(i);
  // The weight read here is provisional: a remembered rest weight replaces it below, because the
  // renderer may already carry an animated one.
  Shape shape{&renderer, index, renderer.getBlendShapeWeight(index)};
  bool known = false;
  for (const Shape& r : restWeights_)
    if (r.renderer.get() == &renderer && r.index == index) {
      shape.rest = r.rest;
      known = true;
    }
  if (!known) {
    std::erase_if(restWeights_, [](const Shape& r) { return r.renderer.isNull(); });
    restWeights_.push_back(shape);
  }
  shapes_.push_back(shape);
  return static_cast<int>(shapes_.size()) - 1;
}

void SkeletonBinding::bindShapes(Transform& root, AnimationClip& clip, ClipTargets& targets, std::string_view owner) {
  for (size_t c = 0; c < clip.blendShapes.size(); ++c) {
    const BlendShapeCurve& curve = clip.blendShapes[c];
    Transform* at = curve.path.empty() ? &root : root.find(curve.path);
    SkinnedMeshRenderer* renderer = at ? at->getComponent<SkinnedMeshRenderer>() : nullptr;
    const Mesh* mesh = renderer ? renderer->sharedMesh.get() : nullptr;
    const int index = mesh ? mesh->getBlendShapeIndex(curve.shape) : -1;
    if (index < 0) {
      Log::warning("Animation clip \"" + clip.name + "\": no skinned mesh with a blend shape \"" + curve.shape +
                   "\" at \"" + curve.path + "\" below \"" + std::string(owner) + "\"; its curve is skipped");
      continue;
    }
    // Skipped before shapeFor, so a curve without keys does not claim the shape and have its
    // weight overwritten on each apply.
    if (curve.weight.empty()) continue;
    targets.shapes.push_back(CurveTarget{static_cast<int>(c), shapeFor(*renderer, index)});
  }
}

void SkeletonBinding::bind(Transform& root, const std::vector<AnimationClip*>& clips, std::string_view owner) {
  clear();
  for (AnimationClip* clip : clips) {
    ClipTargets targets;
    targets.clip = clip;
    if (clip) {
      // Sorts the keys by time, which the binary search in sampleKeys relies on.
      clip->prepare();
      for (size_t c = 0; c < clip->curves.size(); ++c) {
        const BoneCurve& curve = clip->curves[c];
        Transform* bone = curve.path.empty() ? &root : root.find(curve.path);
        if (!bone) {
          Log::warning("Animation clip \"" + clip->name + "\": no bone \"" + curve.path + "\" below \"" +
                       std::string(owner) + "\"; its curve is skipped");
          continue;
        }
        const int index = boneFor(*bone);
        // The flags accumulate over all clips of the set. A channel that no clip keys stays false
        // and is never written, so a bone with only rotation keys keeps whatever position other
        // code gives it.
        bones_[index].position |= !curve.position.empty();
        bones_[index].rotation |= !curve.rotation.empty();
        bones_[index].scale |= !curve.scale.empty();
        targets.bones.push_back(CurveTarget{static_cast<int>(c), index});
      }
      bindShapes(root, *clip, targets, owner);
    }
    // Added even for a null clip, so that indices here match the caller's vector; sampling such an
    // entry gives the rest pose.
    clips_.push_back(std::move(targets));
  }
  // Sized only after all curves are resolved, because sample() writes by index and does not grow
  // these arrays.
  poseA_.resize(bones_.size());
  poseB_.resize(bones_.size());
  weightsA_.resize(shapes_.size());
  weightsB_.resize(shapes_.size());
}

void SkeletonBinding::sample(const Sample& s, std::vector<LocalPose>& pose, std::vector<float>& weights) const {
  // Starting from rest gives a value to every bone and channel the clip does not key, and an index
  // out of range simply leaves the rest pose.
  for (size_t i = 0; i < bones_.size(); ++i) pose[i] = bones_[i].rest;
  for (size_t i = 0; i < shapes_.size(); ++i) weights[i] = shapes_[i].rest;
  if (s.clip < 0 || s.clip >= static_cast<int>(clips_.size())) return;
  const ClipTargets& targets = clips_[s.clip];
  const AnimationClip* clip = targets.clip.get();
  if (!clip) return;
  for (const CurveTarget& t : targets.bones) {
    // Guards against a clip whose curve list has become shorter since bind stored the index.
    if (t.curve >= static_cast<int>(clip->curves.size())) continue;
    const BoneCurve& curve = clip->curves[t.curve];
    LocalPose& p = pose[t.bone];
    if (!curve.position.empty()) p.position = sampleKeys(curve.position, s.time);
    if (!curve.rotation.empty()) p.rotation = sampleKeys(curve.rotation, s.time);
    if (!curve.scale.empty()) p.scale = sampleKeys(curve.scale, s.time);
  }
  for (const CurveTarget& t : targets.shapes) {
    if (t.curve >= static_cast<int>(clip->blendShapes.size())) continue;
    const std::vector<FloatKey>& keys = clip->blendShapes[t.curve].weight;
    if (!keys.empty()) weights[t.bone] = sampleKeys(keys, s.time);
  }
}

void SkeletonBinding::apply(const Sample* samples, int count) {
  if (count <= 0 || (bones_.empty() && shapes_.empty())) return;
  sample(samples[0], poseA_, weightsA_);
  // The first sample's weight is not read; the second's alone sets the mix, and at 0 the second
  // sampling is skipped.
  if (count > 1 && samples[1].weight > 0.0f) {
    sample(samples[1], poseB_, weightsB_);
    const float w = std::min(samples[1].weight, 1.0f);
    // With shape weights 20 and 60 and w = 0.25, the result is 20 + 40 * 0.25 = 30.
    for (size_t i = 0; i < shapes_.size(); ++i) weightsA_[i] += (weightsB_[i] - weightsA_[i]) * w;
    for (size_t i = 0; i < bones_.size(); ++i) {
      LocalPose& a = poseA_[i];
      const LocalPose& b = poseB_[i];
      a.position += (b.position - a.position) * w;
      a.rotation = blendRotation(a.rotation, b.rotation, w);
      a.scale += (b.scale - a.scale) * w;
    }
  }
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Bone& bone = bones_[i];
    Transform* t = bone.transform.get();
    // A transform may have been destroyed since bind; its slot stays, so the other indices remain
    // valid.
    if (!t) continue;
    if (bone.position) t->setLocalPosition(poseA_[i].position);
    if (bone.rotation) t->setLocalRotation(poseA_[i].rotation);
    if (bone.scale) t->setLocalScale(poseA_[i].scale);
  }
  for (size_t i = 0; i < shapes_.size(); ++i)
    if (SkinnedMeshRenderer* renderer = shapes_[i].renderer.get())
      renderer->setBlendShapeWeight(shapes_[i].index, weightsA_[i]);
}

}  // namespace engine
