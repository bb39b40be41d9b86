#pragma once
// The effect settings of a post-processing profile, at most one per kind,
// owned by the list. Copying the list copies every settings object (so an
// instantiated profile has settings of its own).
//
// Content form: an array whose entries name their kind with "type" and set
// that kind's fields:
//   [{"type": "Vignette", "enabled": true, "amount": 8}, {"type": "TapeRewind", "enabled": false}]
#include <memory>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

class EffectSettingsList {
 public:
  EffectSettingsList() = default;
  EffectSettingsList(const EffectSettingsList& other);
  EffectSettingsList& operator=(const EffectSettingsList& other);
  EffectSettingsList(EffectSettingsList&&) = default;
  EffectSettingsList& operator=(EffectSettingsList&&) = default;

  template <typename T>
  T* find() const {
    for (const auto& s : items_)
      if (auto* found = dynamic_cast<T*>(s.get())) return found;
    return nullptr;
  }
  template <typename T>
  T& add() {
    if (T* existing = find<T>()) return *existing;
    items_.push_back(std::make_unique<T>());
    return static_cast<T&>(*items_.back());
  }
  template <typename T>
  void remove() {
    std::erase_if(items_, [](const auto& s) { return dynamic_cast<T*>(s.get()) != nullptr; });
  }

  // Refuses (false) settings of a kind the list already holds.
  bool add(std::unique_ptr<PostProcessEffectSettings> settings);
  const std::vector<std::unique_ptr<PostProcessEffectSettings>>& items() const { return items_; }
  size_t size() const { return items_.size(); }

 private:
  std::vector<std::unique_ptr<PostProcessEffectSettings>> items_;
};

template <>
struct FieldCodec<EffectSettingsList> {
  static void read(const Json& j, EffectSettingsList& v, ReadContext& ctx);
  static Json write(const EffectSettingsList& v, WriteContext& ctx);
  static void copy(const EffectSettingsList& src, EffectSettingsList& dst, CloneContext&) { dst = src; }
};

}  // namespace engine
