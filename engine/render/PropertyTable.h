/*
 * Keeps named values in a vector searched from the front, and reads, writes and copies them
 * through the value type's own codec. Names are unique because entries are added through `set`,
 * which replaces a value already there.
 */
#pragma once
// Values by name, in the order they were first set: a material's or a
// shader's properties of one kind. Content form: a JSON object,
//   {"_Color": [1, 0, 0, 1], "_EmissionColor": "#000000"}
// with each value in its own type's form.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

template <typename T>
class PropertyTable {
 public:
  using Entry = std::pair<std::string, T>;

  // The pointer leads into the vector, so a later `set` that adds a name can leave it dangling.
  const T* find(std::string_view name) const {
    for (const Entry& e : entries_)
      if (e.first == name) return &e.second;
    return nullptr;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  void set(std::string_view name, T value) {
    for (Entry& e : entries_)
      if (e.first == name) {
        // Replacing a value leaves the entry at its first position.
        e.second = std::move(value);
        return;
      }
    entries_.emplace_back(std::string(name), std::move(value));
  }
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};

template <typename T>
struct FieldCodec<PropertyTable<T>> {
  static void read(const Json& j, PropertyTable<T>& v, ReadContext& ctx) {
    if (!j.is_object()) throwFieldType(j, "an object of named values");
    // Filled apart from `v`, so a value that fails to read leaves the old table as it was.
    PropertyTable<T> table;
    for (auto it = j.begin(); it != j.end(); ++it) {
      T value{};
      try {
        FieldCodec<T>::read(it.value(), value, ctx);
      } catch (const FieldError& e) {
        // Puts the entry's name before the message, so the error tells which value was wrong.
        throw FieldError("\"" + it.key() + "\": " + e.what());
      }
      table.set(it.key(), std::move(value));
    }
    v = std::move(table);
  }
  static Json write(const PropertyTable<T>& v, WriteContext& ctx) {
    Json out = Json::object();
    for (const auto& [name, value] : v.entries()) out[name] = FieldCodec<T>::write(value, ctx);
    return out;
  }
  static void copy(const PropertyTable<T>& src, PropertyTable<T>& dst, CloneContext& ctx) {
    // Starting from an empty table drops names that only `dst` had.
    PropertyTable<T> table;
    for (const auto& [name, value] : src.entries()) {
      T copied{};
      FieldCodec<T>::copy(value, copied, ctx);
      table.set(name, std::move(copied));
    }
    dst = std::move(table);
  }
};

}  // namespace engine
