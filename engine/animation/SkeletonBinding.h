#pragma once
// The link between a set of clips and the bones of one animated object: each
// bone curve resolved to the transform its path names below the object, each
// blend-shape curve to a shape of the skinned mesh at its path, the rest
// poses, and the posing from one clip time or a blend of two. Animators and
// the legacy clip player each own one.
//
// A bone (or blend shape) that some clip of the set animates and the sampled
// clip does not is put back to its rest pose (the local pose, or weight, it
// had when first bound), so a pose never depends on what played before.
// Bones and shapes no clip of the set names are never touched.
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

struct LocalPose {
  Vec3 position{0.0f};
  Quat rotation = identityRotation();
  Vec3 scale{1.0f};
};

class SkeletonBinding {
 public:
  // One clip of the bound set at a clip time (seconds). In a blend of two
  // the second sample is mixed in by its weight (0..1).
  struct Sample {
    int clip = -1;  // index in the bound set; -1 poses the rest pose
    float time = 0.0f;
    float weight = 1.0f;
  };

  // Resolves every curve of `clips` against the transforms below `root`. A
  // curve whose path names nothing (or, for a blend-shape curve, no skinned
  // mesh with that shape) is skipped with a content warning naming the clip,
  // the path and `owner`.
  void bind(Transform& root, const std::vector<AnimationClip*>& clips, std::string_view owner);
  void clear();

  int clipCount() const { return static_cast<int>(clips_.size()); }
  int boneCount() const { return static_cast<int>(bones_.size()); }
  int blendShapeCount() const { return static_cast<int>(shapes_.size()); }

  // Poses the bones from one sample, or a blend of two.
  void apply(const Sample* samples, int count);

 private:
  struct Bone {
    Ref<Transform> transform;
    LocalPose rest;
    bool position = false, rotation = false, scale = false;  // animated by some clip of the set
  };
  struct CurveTarget {
    int curve;
    int bone;
  };
  struct Shape {
    Ref<SkinnedMeshRenderer> renderer;
    int index = -1;  // the shape's index on the renderer's mesh
    float rest = 0.0f;
  };
  struct ClipTargets {
    Ref<AnimationClip> clip;
    std::vector<CurveTarget> bones;
    std::vector<CurveTarget> shapes;  // `bone` is the index in shapes_
  };

  int boneFor(Transform& t);
  int shapeFor(SkinnedMeshRenderer& renderer, int index);
  void bindShapes(Transform& root, AnimationClip& clip, ClipTargets& targets, std::string_view owner);
  void sample(const Sample& s, std::vector<LocalPose>& pose, std::vector<float>& weights) const;

  std::vector<Bone> bones_;
  std::vector<ClipTargets> clips_;
  // Rest poses of every bone ever bound, kept across rebinds so a new
  // controller does not take a posed bone for its rest.
  std::vector<std::pair<Ref<Transform>, LocalPose>> restPoses_;
  std::vector<Shape> shapes_;
  // Rest weights of every shape ever bound, for the same reason.
  std::vector<Shape> restWeights_;
  std::vector<LocalPose> poseA_, poseB_;     // scratch, one entry per bone
  std::vector<float> weightsA_, weightsB_;   // scratch, one entry per shape
};

}  // namespace engine
