/*
 * Gives each supported field type static read, write and copy functions, chosen at compile time by
 * template specialisation. Containers and records call the codecs of their element types and pass
 * the same context down, so nested values are handled by recursion. A read throws FieldError when
 * the json does not fit, and vectors and records add the index or key as the error passes through
 * them. The contexts matter for references, which turn text into objects, objects into text, and
 * source objects into their copies.
 */
#pragma once
// How one field type is read from content, written back and copied by
// instantiation. Every editor-set field type has a FieldCodec; the registry
// builds a field's accessors from it, so nothing parses fields by hand.
//
// Add a type by specialising FieldCodec<T> with read/write/copy, or, for a
// plain record of fields, give the record `static void describe(RecordBuilder<T>&)`.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FieldContext.h"
#include "engine/core/JsonText.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

// Declared without a body, so a type that has no specialisation fails HasFieldCodec.
template <typename T>
struct FieldCodec;

// Checks only that the three calls are well formed. A vector of an unsupported element type still
// passes here and fails later, when the vector codec's bodies are compiled.
template <typename T>
concept HasFieldCodec = requires(const Json& j, T& v, const T& cv, ReadContext& r, WriteContext& w, CloneContext& c) {
  FieldCodec<T>::read(j, v, r);
  { FieldCodec<T>::write(cv, w) } -> std::convertible_to<Json>;
  FieldCodec<T>::copy(cv, v, c);
};

std::string jsonTypeName(const Json& j);
// Never returns, so code after a failed check can rely on the type that was tested.
[[noreturn]] void throwFieldType(const Json& j, const char* expected);

// Values copied by plain assignment.
template <typename T>
struct PlainCopy {
  static void copy(const T& src, T& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
  static void read(const Json& j, bool& v, ReadContext&) {
    if (!j.is_boolean()) throwFieldType(j, "a boolean");
    v = j.get<bool>();
  }
  static Json write(bool v, WriteContext&) { return v; }
};

// For int8_t the text is "an integer from -128 to 127".
template <typename T>
std::string integerRange() {
  return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
         std::to_string(std::numeric_limits<T>::max());
}

// bool also counts as an integral type; it is excluded here and keeps its own codec, which accepts
// only true and false.
template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> : PlainCopy<T> {
  static void read(const Json& j, T& v, ReadContext&) {
    if (!j.is_number_integer()) throwFieldType(j, "an integer");
    // A number the field cannot hold is refused rather than wrapped.
    const std::optional<long long> n = jsonInteger(j);
    // in_range compares by value even when the signedness differs: a uint8_t field refuses both
    // 256 and -1, and the error gives the range 0 to 255.
    if (!n || !std::in_range<T>(*n)) throwFieldType(j, integerRange<T>().c_str());
    v = static_cast<T>(*n);
  }
  static Json write(T v, WriteContext&) { return v; }
};

template <typename T>
  requires std::is_floating_point_v<T>
struct FieldCodec<T> : PlainCopy<T> {
  static void read(const Json& j, T& v, ReadContext&) {
    // Integers count as numbers too, so 3 is accepted and becomes 3.0.
    if (!j.is_number()) throwFieldType(j, "a number");
    v = j.get<T>();
  }
  static Json write(T v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
  static void read(const Json& j, std::string& v, ReadContext&) {
    if (!j.is_string()) throwFieldType(j, "a string");
    v = j.get<std::string>();
  }
  static Json write(const std::string& v, WriteContext&) { return v; }
};

// Vectors and rotations are arrays of numbers: [x, y, z]; rotations are
// Euler angles in degrees [x, y, z] or a quaternion [x, y, z, w].
template <typename V, int N>
struct VectorCodec : PlainCopy<V> {
  static void read(const Json& j, V& v, ReadContext&) {
    // The length must match exactly: a Vec3 takes neither two nor four numbers. This check comes
    // before the first write to v.
    if (!j.is_array() || j.size() != N) throwFieldType(j, arrayName());
    for (int i = 0; i < N; ++i) {
      if (!j[i].is_number()) throwFieldType(j, arrayName());
      v[i] = j[i].get<typename V::value_type>();
    }
  }
  static Json write(const V& v, WriteContext&) {
    Json out = Json::array();
    for (int i = 0; i < N; ++i) out.push_back(v[i]);
    return out;
  }
  static const char* arrayName() {
    // Static, so the text is built once for each V and N and the returned pointer stays valid
    // after the call.
    static const std::string name = "an array of " + std::to_string(N) + " numbers";
    return name.c_str();
  }
};
template <> struct FieldCodec<Vec2> : VectorCodec<Vec2, 2> {};
template <> struct FieldCodec<Vec3> : VectorCodec<Vec3, 3> {};
template <> struct FieldCodec<Vec4> : VectorCodec<Vec4, 4> {};
template <> struct FieldCodec<IVec2> : VectorCodec<IVec2, 2> {};
template <> struct FieldCodec<IVec3> : VectorCodec<IVec3, 3> {};

template <>
struct FieldCodec<Quat> : PlainCopy<Quat> {
  static void read(const Json& j, Quat& v, ReadContext&);
  static Json write(const Quat& v, WriteContext&);
};

// Enumerations are integers, or names when the enum has an EnumNames table.
template <typename E>
struct EnumNames;  // specialise: static constexpr std::array<std::pair<const char*, E>, N> names

// Tested with if constexpr, so an enum without a table compiles only the numeric paths and never
// touches names.
template <typename E>
concept NamedEnum = requires { EnumNames<E>::names; };

template <typename E>
  requires std::is_enum_v<E>
struct FieldCodec<E> : PlainCopy<E> {
  static void read(const Json& j, E& v, ReadContext&) {
    // Integers are accepted even when the enum has names. The number must fit the underlying type,
    // so 300 fails for one based on uint8_t, but it need not match a declared enumerator.
    if (const std::optional<long long> n = jsonInteger(j)) {
      if (!std::in_range<std::underlying_type_t<E>>(*n)) throwFieldType(j, "a smaller number");
      v = static_cast<E>(*n);
      return;
    }
    if constexpr (NamedEnum<E>) {
      if (j.is_string()) {
        // Names match exactly, including case. A string that is not in the table is an error of
        // its own, so the message can quote it.
        for (auto& [name, value] : EnumNames<E>::names)
          if (j.get<std::string>() == name) {
            v = value;
            return;
          }
        throw FieldError("unknown value \"" + j.get<std::string>() + "\"");
      }
    }
    throwFieldType(j, "an enumeration value");
  }
  static Json write(E v, WriteContext&) {
    if constexpr (NamedEnum<E>) {
      // When two names share a value, the first one in the table is written.
      for (auto& [name, value] : EnumNames<E>::names)
        if (value == v) return name;
    }
    // A value without a listed name is written as its number, which read accepts.
    return static_cast<std::underlying_type_t<E>>(v);
  }
};

// Name of an enum value for logs and generated object names.
template <typename E>
  requires NamedEnum<E>
const char* enumName(E v) {
  for (auto& [name, value] : EnumNames<E>::names)
    if (value == v) return name;
  return "";
}

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
    if (!j.is_array()) throwFieldType(j, "an array");
    // Clearing before the resize makes every element start from its default. Otherwise a record
    // element whose json leaves out a field would keep the value of the element that was there
    // before.
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::read(j[i], v[i], ctx);
      } catch (const FieldError& e) {
        // Each level puts its index in front: a wrong value at the start of the second inner list
        // reads "[1]: [0]: expected ...".
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }
  static Json write(const std::vector<T>& v, WriteContext& ctx) {
    Json out = Json::array();
    for (const T& item : v) out.push_back(FieldCodec<T>::write(item, ctx));
    return out;
  }
  static void copy(const std::vector<T>& src, std::vector<T>& dst, CloneContext& ctx) {
    dst.resize(src.size());
    // Each element goes through its own codec rather than a whole-vector assignment, so references
    // inside the elements are moved to the copied tree.
    for (size_t i = 0; i < src.size(); ++i) FieldCodec<T>::copy(src[i], dst[i], ctx);
  }
};

template <typename T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static void read(const Json& j, std::array<T, N>& v, ReadContext& ctx) {
    // The length is part of the field's type, so a shorter json array is an error rather than a
    // partial fill.
    if (!j.is_array() || j.size() != N) throwFieldType(j, "an array of fixed length");
    for (size_t i = 0; i < N; ++i) FieldCodec<T>::read(j[i], v[i], ctx);
  }
  static Json write(const std::array<T, N>& v, WriteContext& ctx) {
    Json out = Json::array();
    for (const T& item : v) out.push_back(FieldCodec<T>::write(item, ctx));
    return out;
  }
  static void copy(const std::array<T, N>& src, std::array<T, N>& dst, CloneContext& ctx) {
    for (size_t i = 0; i < N; ++i) FieldCodec<T>::copy(src[i], dst[i], ctx);
  }
};

template <typename T>
struct FieldCodec<Ref<T>> {
  static void read(const Json& j, Ref<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string()) throwFieldType(j, "a reference text or null");
    Object* resolved = ctx.resolve(j.get<std::string>());
    // The text alone decides what resolve returns; pick then applies the field's type, and null
    // here means the named object offers no T.
    T* target = pick(resolved);
    if (!target) throw FieldError("reference \"" + j.get<std::string>() + "\" names nothing of the field's type");
    v = target;
  }
  static Json write(const Ref<T>& v, WriteContext& ctx) {
    // An empty reference is written as null, which read turns back into an empty reference.
    if (!v) return nullptr;
    return ctx.referenceTo(v.get());
  }
  static void copy(const Ref<T>& src, Ref<T>& dst, CloneContext& ctx) {
    T* target = src.get();
    if (!target) {
      dst = nullptr;
      return;
    }
    // If a copied door refers to a handle in the same tree, the map gives the copied handle. An
    // object outside the tree has no entry, so the new reference keeps pointing at the original.
    Object* copy = ctx.copyOf(target);
    // The map holds plain Object pointers, so the cast brings the copy back to T.
    dst = copy ? static_cast<T*>(dynamic_cast<T*>(copy)) : target;
  }
  // The object itself, or for a component type the first T on the named
  // scene object (defined in TypeRegistry.h, where SceneObject is complete).
  static T* pick(Object* resolved);
};

// Records: plain structs of fields stored by value inside components.
template <typename R>
class RecordBuilder;

template <typename R>
concept Record = requires(RecordBuilder<R>& b) { R::describe(b); };

// One member of a record with its types erased. The void pointers must point to the same record
// type whose builder made the entry, because the functions static_cast them straight back to it.
struct RecordField {
  std::string name;
  std::function<void(const Json&, void*, ReadContext&)> read;
  std::function<Json(const void*, WriteContext&)> write;
  std::function<void(const void*, void*, CloneContext&)> copy;
};

template <typename R>
class RecordBuilder {
 public:
  // The functions capture the member pointer and no object, so one entry serves every instance of
  // the record. Returning the builder lets calls be chained.
  template <typename F>
  RecordBuilder& field(const char* name, F R::*member) {
    static_assert(HasFieldCodec<F>, "this field type has no FieldCodec");
    fields.push_back(RecordField{
        name,
        [member](const Json& j, void* self, ReadContext& ctx) {
          FieldCodec<F>::read(j, static_cast<R*>(self)->*member, ctx);
        },
        [member](const void* self, WriteContext& ctx) {
          return Json(FieldCodec<F>::write(static_cast<const R*>(self)->*member, ctx));
        },
        [member](const void* src, void* dst, CloneContext& ctx) {
          FieldCodec<F>::copy(static_cast<const R*>(src)->*member, static_cast<R*>(dst)->*member, ctx);
        }});
    return *this;
  }
  std::vector<RecordField> fields;
};

void readRecordFields(const std::vector<RecordField>& fields, const Json& j, void* self, ReadContext& ctx);

template <Record R>
struct FieldCodec<R> {
  static const std::vector<RecordField>& fields() {
    // Built on first use and then shared by reads, writes and copies, so describe runs once for
    // each record type. The fields keep the order in which describe adds them.
    static const std::vector<RecordField> list = [] {
      RecordBuilder<R> b;
      R::describe(b);
      return b.fields;
    }();
    return list;
  }
  static void read(const Json& j, R& v, ReadContext& ctx) { readRecordFields(fields(), j, &v, ctx); }
  static Json write(const R& v, WriteContext& ctx) {
    Json out = Json::object();
    // Every described field is written, including those that still hold their defaults.
    for (auto& f : fields()) out[f.name] = f.write(&v, ctx);
    return out;
  }
  static void copy(const R& src, R& dst, CloneContext& ctx) {
    // Goes field by field so that references are remapped. A member that describe does not list is
    // not copied.
    for (auto& f : fields()) f.copy(&src, &dst, ctx);
  }
};

}  // namespace engine
