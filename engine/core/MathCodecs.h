/*
 * Converts the maths value types to and from JSON by specialising FieldCodec for each, with
 * EnumNames tables for enums stored by name. Reads check the shape of the JSON and report a
 * mismatch through throwFieldType together with the form they expected. Compound types pass their
 * parts on to the Vec3, Color and enum codecs. Bounds and Gradient start from the value already in
 * the field, so a partial object changes just the members it names, while AnimationCurve is
 * rebuilt from nothing.
 */
#pragma once
// Field codecs for the maths value types, so components can register fields
// of these types. Content forms:
//
//   Color           [r, g, b] or [r, g, b, a] (floats 0..1), or "#RRGGBB" / "#RRGGBBAA"
//   LayerMask       the bits as an integer (bit n = layer n): 1 | 4 = 5; -1 = every layer
//   Bounds          {"center": [x, y, z], "size": [x, y, z]}
//   Gradient        {"mode": "Blend" | "Fixed",
//                    "colorKeys": [{"color": [1, 0, 0], "time": 0}, ...],
//                    "alphaKeys": [{"alpha": 1, "time": 0}, ...]}
//                   (a missing list keeps the default key of white / opaque)
//   AnimationCurve  {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...],
//                    "preWrap": "Clamp" | "Loop" | "PingPong", "postWrap": ...}
//                   or just the array of keys; tangents default to 0
//   Mat4            16 numbers, column by column (the translation is the last four)
//   Axis            "X", "Y" or "Z" (or 0, 1, 2)
//
// Written back in the first form of each line.
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Axis.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/LayerMask.h"

namespace engine {

template <>
struct EnumNames<Axis> {
  static constexpr std::array<std::pair<const char*, Axis>, 3> names{{{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}}};
};

namespace detail {

// Without the check, a JSON true would convert to 1 and a string would raise the library's own
// exception instead of a field error. Integers and fractions both pass.
inline float jsonNumber(const Json& j, const char* expected) {
  if (!j.is_number()) throwFieldType(j, expected);
  return j.get<float>();
}

// The pointer leads into `j` and is valid only as long as `j` is. A member that holds JSON null
// counts as present, so its reader gets to see the null.
inline const Json* optionalMember(const Json& j, const char* name) {
  auto it = j.find(name);
  return it == j.end() ? nullptr : &*it;
}

inline int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters because tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // 'F' becomes 'f', and 'f' - 'a' + 10 gives 15.
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

}  // namespace detail

// "#RRGGBB" or "#RRGGBBAA" (alpha 1 when absent); false for any other text.
inline bool colorFromHex(const std::string& text, Color& out) {
  // The empty case is split off because size() - 1 would wrap to a huge number.
  const size_t digits = text.empty() ? 0 : text.size() - 1;
  if (text.empty() || text[0] != '#' || (digits != 6 && digits != 8)) return false;
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  // Channel c sits at characters 1 + 2c and 2 + 2c, after the '#'. In "#FF8000" the pairs are FF =
  // 255, 80 = 128 and 00 = 0, giving 1, about 0.502 and 0; with six digits the loop ends before
  // alpha, which keeps its preset 1.
  for (size_t c = 0; c < digits / 2; ++c) {
    const int high = detail::hexDigit(text[1 + 2 * c]);
    const int low = detail::hexDigit(text[2 + 2 * c]);
    if (high < 0 || low < 0) return false;
    channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  // Written only after all digits have decoded, so `out` is unchanged when the function returns
  // false.
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
  static void read(const Json& j, Color& v, ReadContext&) {
    constexpr const char* expected = "a colour [r, g, b, a] or \"#RRGGBBAA\"";
    if (j.is_string()) {
      if (!colorFromHex(j.get<std::string>(), v)) throwFieldType(j, expected);
      return;
    }
    // The size test also guards the indexing below: j[3] is read only when there are four
    // elements.
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throwFieldType(j, expected);
    v = Color(detail::jsonNumber(j[0], expected), detail::jsonNumber(j[1], expected),
              detail::jsonNumber(j[2], expected), j.size() == 4 ? detail::jsonNumber(j[3], expected) : 1.0f);
  }
  // Alpha is written even when it is 1, so a colour read from three numbers or from hex text comes
  // back as four numbers.
  static Json write(const Color& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldCodec<LayerMask> : PlainCopy<LayerMask> {
  static void read(const Json& j, LayerMask& v, ReadContext&) {
    if (!j.is_number_integer()) throwFieldType(j, "a layer mask (integer bits)");
    // Reading through long long and then narrowing lets 4294967295 give the same mask as -1, since
    // both have the low 32 bits set. Higher bits are dropped.
    v = LayerMask(static_cast<int>(j.get<long long>()));
  }
  static Json write(const LayerMask& v, WriteContext&) { return v.value; }
};

template <>
struct FieldCodec<Bounds> : PlainCopy<Bounds> {
  static void read(const Json& j, Bounds& v, ReadContext& ctx) {
    if (!j.is_object()) throwFieldType(j, "a box {\"center\": [x, y, z], \"size\": [x, y, z]}");
    // Both parts start at the current box, so {"size": [2, 2, 2]} resizes it around its present
    // centre.
    Vec3 center = v.center;
    Vec3 size = v.size();
    if (const Json* c = detail::optionalMember(j, "center")) FieldCodec<Vec3>::read(*c, center, ctx);
    if (const Json* s = detail::optionalMember(j, "size")) FieldCodec<Vec3>::read(*s, size, ctx);
    // Assigned once both parts have been read; an error in either leaves the field as it was.
    v = Bounds(center, size);
  }
  static Json write(const Bounds& v, WriteContext& ctx) {
    Json out = Json::object();
    out["center"] = FieldCodec<Vec3>::write(v.center, ctx);
    out["size"] = FieldCodec<Vec3>::write(v.size(), ctx);
    return out;
  }
};

template <>
struct EnumNames<GradientMode> {
  static constexpr std::array<std::pair<const char*, GradientMode>, 2> names{
      {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}}};
};

template <>
struct EnumNames<CurveWrap> {
  static constexpr std::array<std::pair<const char*, CurveWrap>, 3> names{
      {{"Clamp", CurveWrap::Clamp}, {"Loop", CurveWrap::Loop}, {"PingPong", CurveWrap::PingPong}}};
};

template <>
struct FieldCodec<Gradient> : PlainCopy<Gradient> {
  static void read(const Json& j, Gradient& v, ReadContext& ctx) {
    if (!j.is_object()) throwFieldType(j, "a gradient {\"colorKeys\": [...], \"alphaKeys\": [...]}");
    // Working on copies keeps the gradient unchanged until setKeys, whatever goes wrong while the
    // lists are being read.
    std::vector<GradientColorKey> colorKeys = v.colorKeys();
    std::vector<GradientAlphaKey> alphaKeys = v.alphaKeys();
    if (const Json* list = detail::optionalMember(j, "colorKeys")) {
      if (!list->is_array()) throwFieldType(*list, "an array of colour keys");
      // A list that is present replaces the old keys as a whole; it is not merged with them. An
      // empty list therefore hands setKeys no keys of that kind.
      colorKeys.clear();
      for (const Json& key : *list) {
        if (!key.is_object()) throwFieldType(key, "a colour key {\"color\": [r, g, b], \"time\": t}");
        // Members the key leaves out keep the defaults of a fresh GradientColorKey.
        GradientColorKey k;
        if (const Json* c = detail::optionalMember(key, "color")) FieldCodec<Color>::read(*c, k.color, ctx);
        if (const Json* t = detail::optionalMember(key, "time")) k.time = detail::jsonNumber(*t, "a number");
        colorKeys.push_back(k);
      }
    }
    if (const Json* list = detail::optionalMember(j, "alphaKeys")) {
      if (!list->is_array()) throwFieldType(*list, "an array of alpha keys");
      alphaKeys.clear();
      for (const Json& key : *list) {
        if (!key.is_object()) throwFieldType(key, "an alpha key {\"alpha\": a, \"time\": t}");
        GradientAlphaKey k;
        if (const Json* a = detail::optionalMember(key, "alpha")) k.alpha = detail::jsonNumber(*a, "a number");
        if (const Json* t = detail::optionalMember(key, "time")) k.time = detail::jsonNumber(*t, "a number");
        alphaKeys.push_back(k);
      }
    }
    GradientMode mode = v.mode;
    // Read before setKeys, so an unknown mode is reported while `v` still has its old keys.
    if (const Json* m = detail::optionalMember(j, "mode")) FieldCodec<GradientMode>::read(*m, mode, ctx);
    try {
      v.setKeys(std::move(colorKeys), std::move(alphaKeys));
    } catch (const std::invalid_argument& e) {
      // setKeys has its own rules for the keys; rethrowing its complaint as a FieldError lets a
      // bad gradient surface as the same kind of error as other bad fields.
      throw FieldError(e.what());
    }
    // Set after setKeys has succeeded, so that rejected keys do not leave the old keys with a new
    // mode.
    v.mode = mode;
  }
  static Json write(const Gradient& v, WriteContext& ctx) {
    Json out = Json::object();
    out["mode"] = FieldCodec<GradientMode>::write(v.mode, ctx);
    Json colorKeys = Json::array();
    // Only red, green and blue are written, because opacity has its own list of keys with its own
    // times.
    for (const GradientColorKey& k : v.colorKeys())
      colorKeys.push_back(Json{{"color", Json::array({k.color.r, k.color.g, k.color.b})}, {"time", k.time}});
    Json alphaKeys = Json::array();
    for (const GradientAlphaKey& k : v.alphaKeys()) alphaKeys.push_back(Json{{"alpha", k.alpha}, {"time", k.time}});
    out["colorKeys"] = std::move(colorKeys);
    out["alphaKeys"] = std::move(alphaKeys);
    return out;
  }
};

template <>
struct FieldCodec<AnimationCurve> : PlainCopy<AnimationCurve> {
  static void read(const Json& j, AnimationCurve& v, ReadContext& ctx) {
    // For a bare array the keys are `j` itself, which lets both forms share the loop below.
    const Json* keys = &j;
    // The wrap modes start at Clamp and not at the field's current modes, so leaving them out
    // resets them.
    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;
    if (j.is_object()) {
      keys = detail::optionalMember(j, "keys");
      if (const Json* w = detail::optionalMember(j, "preWrap")) FieldCodec<CurveWrap>::read(*w, preWrap, ctx);
      if (const Json* w = detail::optionalMember(j, "postWrap")) FieldCodec<CurveWrap>::read(*w, postWrap, ctx);
    }
    std::vector<Keyframe> frames;
    // An object without "keys" leaves the pointer null and yields a curve with no keys.
    if (keys) {
      if (!keys->is_array()) throwFieldType(*keys, "an array of curve keys");
      for (const Json& key : *keys) {
        if (!key.is_object()) throwFieldType(key, "a curve key {\"time\": t, \"value\": v}");
        // A fresh Keyframe supplies whatever the entry omits: {"time": 1, "value": 5} sets two
        // members and leaves both tangents at their defaults.
        Keyframe k;
        if (const Json* x = detail::optionalMember(key, "time")) k.time = detail::jsonNumber(*x, "a number");
        if (const Json* x = detail::optionalMember(key, "value")) k.value = detail::jsonNumber(*x, "a number");
        if (const Json* x = detail::optionalMember(key, "inTangent")) k.inTangent = detail::jsonNumber(*x, "a number");
        if (const Json* x = detail::optionalMember(key, "outTangent")) k.outTangent = detail::jsonNumber(*x, "a number");
        frames.push_back(k);
      }
    } else if (!j.is_object()) {
      throwFieldType(j, "a curve {\"keys\": [...]} or an array of keys");
    }
    // This replaces the whole curve, wrap modes included, so the modes must be set after it.
    v = AnimationCurve(std::move(frames));
    v.preWrap = preWrap;
    v.postWrap = postWrap;
  }
  // Uses the object form even for a curve that was read from a bare array, since an array has no
  // place for the wrap modes.
  static Json write(const AnimationCurve& v, WriteContext& ctx) {
    Json keys = Json::array();
    for (const Keyframe& k : v.keys())
      keys.push_back(
          Json{{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    Json out = Json::object();
    out["keys"] = std::move(keys);
    out["preWrap"] = FieldCodec<CurveWrap>::write(v.preWrap, ctx);
    out["postWrap"] = FieldCodec<CurveWrap>::write(v.postWrap, ctx);
    return out;
  }
};

template <>
struct FieldCodec<Mat4> : PlainCopy<Mat4> {
  static void read(const Json& j, Mat4& v, ReadContext&) {
    constexpr const char* expected = "a matrix of 16 numbers, column by column";
    if (!j.is_array() || j.size() != 16) throwFieldType(j, expected);
    // Element column * 4 + row goes to v[column][row], so the translation, column 3, comes from
    // elements 12 to 14.
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row) v[column][row] = detail::jsonNumber(j[column * 4 + row], expected);
  }
  static Json write(const Mat4& v, WriteContext&) {
    Json out = Json::array();
    // The same column-first order as in read, without which a saved matrix would load transposed.
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row) out.push_back(v[column][row]);
    return out;
  }
};

}  // namespace engine
