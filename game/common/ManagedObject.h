#pragma once
// The base of the game's data assets: activation by the content that brings
// the asset in runs OnBegin, its unloading OnEnd.
#include "engine/content/Asset.h"

namespace vandoly {

class ManagedObject : public engine::Asset {
 public:
  virtual void OnBegin() = 0;
  virtual void OnEnd() = 0;

  void onActivate() override { OnBegin(); }
  void onDeactivate() override { OnEnd(); }
};

}  // namespace vandoly
