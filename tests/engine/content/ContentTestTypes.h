/*
 * Declares passive data holders whose members are public, so a test can load content into them and
 * compare each value directly. Probe and HatModel also count their own lifecycle callbacks, which
 * lets tests tell whether and how often the engine ran them. Initial values differ from what the
 * tests load, so a field that was skipped shows up as a failed comparison.
 */
#pragma once
// Component and asset types the content tests load: one field of every kind,
// a probe that counts its callbacks, and a shared asset.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/ListenerList.h"

namespace engine::testing {

// Mood has an EnumNames specialisation below, so content spells its values as text, such as
// "Sleepy". Plain has none and is given as a number: 2 is Plain::C.
enum class Mood { Calm, Angry, Sleepy };
enum class Plain { A, B, C };

struct Inner {
  int count = 0;
  std::string label;
  // Lists the fields of a plain record that is nested by value and has no type name of its own in
  // content.
  static void describe(RecordBuilder<Inner>& r) { r.field("count", &Inner::count).field("label", &Inner::label); }
};

class Probe : public Behaviour {
 public:
  int created = 0;
  int started = 0;
  int updates = 0;
  int value = 0;
  int bumps = 0;
  void bump() { ++bumps; }
  void onCreate() override { ++created; }
  void onStart() override { ++started; }
  void onUpdate() override { ++updates; }
};

class HatModel : public Asset {
 public:
  std::string id;
  int price = 0;
  // Refers to the same asset type, so two assets can point at each other in a cycle.
  Ref<HatModel> next;
  Ref<SceneObject> templateObject;
  int activations = 0;
  int deactivations = 0;
  // Shared by all instances: activation adds one and deactivation takes one away, so it tells how
  // many are active now, while the two members above only grow.
  static int liveActivations;
  void onActivate() override {
    ++activations;
    ++liveActivations;
  }
  void onDeactivate() override {
    ++deactivations;
    --liveActivations;
  }
};

class Holder : public Behaviour {
 public:
  Ref<HatModel> model;
  Ref<SceneObject> other;
  Ref<Probe> probe;
};

class AllFields : public Behaviour {
 public:
  bool flag = false;
  int count = 0;
  std::int64_t big = 0;
  float ratio = 0.0f;
  double precise = 0.0;
  std::string text;
  Vec2 v2{0.0f};
  Vec3 v3{0.0f};
  Vec4 v4{0.0f};
  IVec2 i2{0};
  IVec3 i3{0};
  Quat turn = identityRotation();
  Mood mood = Mood::Calm;
  Plain plain = Plain::A;
  std::vector<int> numbers;
  std::vector<std::string> words;
  std::vector<Vec3> points;
  std::array<int, 3> triple{};
  Inner inner;
  std::vector<Inner> inners;
  Color color = Color(0.0f, 0.0f, 0.0f, 1.0f);
  LayerMask mask;
  Ref<SceneObject> object;
  Ref<Transform> transformRef;
  Ref<Probe> probe;
  Ref<Probe> secondProbe;
  Ref<HatModel> hat;
  Ref<SceneObject> otherTemplate;
  std::vector<Ref<SceneObject>> objects;
  ListenerList<> onEvent;
  ListenerList<int> onValue;
};

}  // namespace engine::testing

// Maps texts to enumerators. The array length is spelled out, so a new Mood value needs both a
// larger count and its own pair.
template <>
struct engine::EnumNames<engine::testing::Mood> {
  static constexpr std::array<std::pair<const char*, engine::testing::Mood>, 3> names{
      {{"Calm", engine::testing::Mood::Calm},
       {"Angry", engine::testing::Mood::Angry},
       {"Sleepy", engine::testing::Mood::Sleepy}}};
};
