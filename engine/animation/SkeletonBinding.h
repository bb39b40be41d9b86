#pragma once
// The link between a set of clips and the bones of one animated object: each
// bone curve resolved to the transform its path names below the object, the
// bones' rest poses, and the posing of those bones from one clip time or a
// blend of two. Animators and the legacy clip player each own one.
//
// A bone that some clip of the set animates and the sampled clip does not is
// put back to its rest pose (the local pose it had when first bound), so a
// pose never depends on what played before. Bones no clip of the set names
// are never touched.
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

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
  // curve whose path names nothing is skipped with a content warning naming
  // the clip, the path and `owner`.
  void bind(Transform& root, const std::vector<AnimationClip*>& clips, std::string_view owner);
  void clear();

  int clipCount() const { return static_cast<int>(clips_.size()); }
  int boneCount() const { return static_cast<int>(bones_.size()); }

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
  struct ClipTargets {
    Ref<AnimationClip> clip;
    std::vector<CurveTarget> bones;
  };

  int boneFor(Transform& t);
  void sample(const Sample& s, std::vector<LocalPose>& pose) const;

  std::vector<Bone> bones_;
  std::vector<ClipTargets> clips_;
  // Rest poses of every bone ever bound, kept across rebinds so a new
  // controller does not take a posed bone for its rest.
  std::vector<std::pair<Ref<Transform>, LocalPose>> restPoses_;
  std::vector<LocalPose> poseA_, poseB_;  // scratch, one entry per bone
};

}  // namespace engine
