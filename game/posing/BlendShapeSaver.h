#pragma once
// Keeps the shapes a level designer gave a model. At authoring time
// generate() records the current weights of every mesh of `model` as
// BlendShapeSavedState children ("Saved State (<mesh object>)"; meshes
// without blend shapes get none). At run time, after the first frame, it
// restores them and brings the level's blend-shape guide lines and points in
// line: each handle moves to where the restored weights put it, and every
// point measures its target again.
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/common/Generator.h"

namespace vandoly {

class BlendShapeModel;

class BlendShapeSaver : public Generator {
 public:
  static constexpr int kSearchDepth = 10;

  engine::Ref<BlendShapeModel> model;

  void generate() override;
  void onStart() override { startRoutine(doRestore()); }

 private:
  engine::Routine doRestore();
};

}  // namespace vandoly
