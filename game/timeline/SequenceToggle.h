#pragma once
// Switches components on and off on a schedule: for each entry in turn, wait
// its delay, then set its component to its state; with `loop` forever.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace vandoly {

class SequenceToggle : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Behaviour>> components;
  std::vector<bool> enabledState;
  std::vector<float> delays;  // seconds
  bool loop = false;

  // Entries past the shortest of the three lists are left out, with one error.
  void onStart() override;
};

}  // namespace vandoly

// Packed bits hand out proxies, not references, so they get their own codec.
template <>
struct engine::FieldCodec<std::vector<bool>> : engine::PlainCopy<std::vector<bool>> {
  static void read(const engine::Json& j, std::vector<bool>& v, engine::ReadContext& ctx) {
    if (!j.is_array()) engine::throwFieldType(j, "an array");
    v.assign(j.size(), false);
    for (size_t i = 0; i < j.size(); ++i) {
      bool item = false;
      try {
        engine::FieldCodec<bool>::read(j[i], item, ctx);
      } catch (const engine::FieldError& e) {
        throw engine::FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
      v[i] = item;
    }
  }
  static engine::Json write(const std::vector<bool>& v, engine::WriteContext&) {
    engine::Json out = engine::Json::array();
    for (const bool item : v) out.push_back(item);
    return out;
  }
};

