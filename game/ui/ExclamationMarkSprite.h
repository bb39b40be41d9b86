#pragma once
// Marks the exclamation-mark image of a button; screens find it below the
// button (inactive ones too) and show it when there is something new.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ExclamationMarkSprite : public engine::Behaviour {};

}  // namespace vandoly
