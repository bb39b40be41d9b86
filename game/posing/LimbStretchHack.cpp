/*
 * Records the bone's local position once at start and writes it back in every late update, leaving
 * rotation and scale alone.
 */
#include "game/posing/LimbStretchHack.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LimbStretchHack, engine::Behaviour> registration("LimbStretchHack", [](auto&) {});

}  // namespace

void LimbStretchHack::onStart() { startPosition = transform().localPosition(); }

void LimbStretchHack::onLateUpdate() { transform().setLocalPosition(startPosition); }

}  // namespace vandoly
