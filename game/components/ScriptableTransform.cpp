/*
 * The single-axis setters read the whole vector, change y and write it back, so x and z keep their
 * values; scales are local, positions world.
 */
#include "game/components/ScriptableTransform.h"

#include "engine/core/Transform.h"

namespace vandoly {

void ScriptableTransform::setScaleY(float s) {
  engine::Vec3 scale = transform().localScale();
  scale.y = s;
  transform().setLocalScale(scale);
}

void ScriptableTransform::setScale(float s) { transform().setLocalScale(engine::Vec3(s)); }

// Adds on every axis instead of multiplying: (1, 2, 1) with s = 0.5 becomes (1.5, 2.5, 1.5).
void ScriptableTransform::addScale(float s) { transform().setLocalScale(transform().localScale() + engine::Vec3(s)); }

void ScriptableTransform::setPositionY(float y) {
  engine::Vec3 position = transform().position();
  position.y = y;
  transform().setPosition(position);
}

void ScriptableTransform::addPositionY(float y) {
  transform().setPosition(transform().position() + engine::Vec3(0.0f, y, 0.0f));
}

}  // namespace vandoly
