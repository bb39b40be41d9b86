#pragma once
// A level thumbnail kept for an experiment; its own switch is read by nothing.
#include "game/flow/LevelThumbnail.h"

namespace vandoly {

class ABConditionalLevelThumbnail : public LevelThumbnail {
 public:
  bool forceShowRegardlessOfABtest = false;
};

}  // namespace vandoly
