#pragma once
// The assets a component draws with (a renderer's materials, a filter's
// mesh): one reference per slot, and the copies the component made of them,
// its own assets, which live as long as it does. T needs a `name` and
// `copy(name)`.
//
// Instantiating the component gives the copy slots of its own: where the
// original holds one of its own copies, the clone gets a copy of that copy
// under the same name, so neither depends on the other living.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace engine {

template <typename T>
class AssetSlots {
 public:
  AssetSlots() = default;
  AssetSlots(const AssetSlots&) = delete;
  AssetSlots& operator=(const AssetSlots&) = delete;

  std::vector<Ref<T>> slots;

  bool owns(const T* asset) const {
    return std::any_of(copies_.begin(), copies_.end(), [&](const auto& a) { return a.get() == asset; });
  }
  // The slot's asset as the owner's own, copied (named original + suffix)
  // when the slot still holds someone else's; null for an empty or missing slot.
  T* ownCopy(size_t slot, const std::string& suffix) {
    if (slot >= slots.size()) return nullptr;
    T* current = slots[slot].get();
    if (!current || owns(current)) return current;
    return adopt(slot, current->copy(current->name + suffix));
  }
  // Puts `asset` in the slot (made if needed) as the owner's own.
  T* adopt(size_t slot, std::unique_ptr<T> asset) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    T* raw = asset.get();
    if (raw) copies_.push_back(std::move(asset));
    slots[slot] = raw;
    return raw;
  }
  // The slots of `original`, its own copies copied again.
  void copyFrom(const AssetSlots& original) {
    if (&original == this) return;
    slots.clear();
    for (const Ref<T>& ref : original.slots) {
      const T* asset = ref.get();
      if (asset && original.owns(asset)) adopt(slots.size(), asset->copy(asset->name));
      else slots.push_back(ref);
    }
  }

 private:
  std::vector<std::unique_ptr<T>> copies_;
};

// Content form: the list of references, ["asset:Materials/Wall", ...].
template <typename T>
struct FieldCodec<AssetSlots<T>> {
  static void read(const Json& j, AssetSlots<T>& v, ReadContext& ctx) {
    FieldCodec<std::vector<Ref<T>>>::read(j, v.slots, ctx);
  }
  static Json write(const AssetSlots<T>& v, WriteContext& ctx) {
    return FieldCodec<std::vector<Ref<T>>>::write(v.slots, ctx);
  }
  static void copy(const AssetSlots<T>& src, AssetSlots<T>& dst, CloneContext&) { dst.copyFrom(src); }
};

// One slot of the same kind (a filter's mesh); content gives one reference.
template <typename T>
class AssetSlot {
 public:
  T* get() const { return slots_.slots.empty() ? nullptr : slots_.slots[0].get(); }
  void set(Ref<T> asset) {
    if (slots_.slots.empty()) slots_.slots.emplace_back();
    slots_.slots[0] = asset;
  }
  T* ownCopy(const std::string& suffix) { return slots_.ownCopy(0, suffix); }
  T* adopt(std::unique_ptr<T> asset) { return slots_.adopt(0, std::move(asset)); }
  void copyFrom(const AssetSlot& original) { slots_.copyFrom(original.slots_); }

 private:
  AssetSlots<T> slots_;
};

template <typename T>
struct FieldCodec<AssetSlot<T>> {
  static void read(const Json& j, AssetSlot<T>& v, ReadContext& ctx) {
    Ref<T> asset;
    FieldCodec<Ref<T>>::read(j, asset, ctx);
    v.set(asset);
  }
  static Json write(const AssetSlot<T>& v, WriteContext& ctx) { return FieldCodec<Ref<T>>::write(v.get(), ctx); }
  static void copy(const AssetSlot<T>& src, AssetSlot<T>& dst, CloneContext&) { dst.copyFrom(src); }
};

}  // namespace engine
