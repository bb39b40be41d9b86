#pragma once
// Whether the customers' path is shown.
#include "game/sidegames/IdleArcadeBaseItemModel.h"

namespace vandoly::IdleArcade {

class IdleCustomerManagerItemModel : public IdleArcadeBaseItemModel {};

}  // namespace vandoly::IdleArcade
