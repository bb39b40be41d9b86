#pragma once
// The authoring side of a biped ragdoll: holds the 17 bone references and the
// build settings, and builds the puppet on demand (BipedRagdollBuilder.h).
//
//   references  the 17 bones (BipedRagdollReferences.h); empty ones are
//               filled from the humanoid bone map of an Animator on this
//               object by mapFromAnimator
//   settings    BipedRagdollSettings
// Operations: "mapFromAnimator", "create" (the puppet goes under the parent of
// the references' root, beside the character; without one, under this
// object). The last puppet built is `puppet()`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/puppet/BipedRagdollBuilder.h"
#include "engine/puppet/BipedRagdollReferences.h"

namespace engine {

class RagdollPuppet;

class BipedRagdollCreator : public Component {
 public:
  BipedRagdollReferences references;
  BipedRagdollSettings settings;

  void mapFromAnimator();
  void create();
  RagdollPuppet* puppet() const { return puppet_.get(); }

  static void describe(TypeBuilder<BipedRagdollCreator>& t);

 private:
  Ref<RagdollPuppet> puppet_;
};

}  // namespace engine
