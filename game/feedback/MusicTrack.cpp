/*
 * Registers MusicTrack and its two fields under their names; the type has no behaviour of its own.
 */
#include "game/feedback/MusicTrack.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MusicTrack, engine::Behaviour> registration("MusicTrack", [](auto& t) {
  t.field("audioSource", &MusicTrack::audioSource).field("clips", &MusicTrack::clips);
});

}  // namespace
}  // namespace vandoly
