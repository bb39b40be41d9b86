// One animation frame of 100 characters of 25 bones each, against copying
// the local position, rotation and scale of the same 2,500 transforms from
// one set to another. Each character plays a looping clip keyed on every bone
// (rotations, and positions on five bones, 13 keys each); in the cross-fade
// run every character blends two such clips. The frame is the module's two
// hooks: advance and pose, then root motion. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Ratios.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/runtime/World.h"

namespace {

using engine::Vec3;

constexpr int kCharacters = 100;
constexpr int kChains = 5;
constexpr int kBonesPerChain = 5;  // 25 bones a character
constexpr int kKeys = 13;

// Bone paths of five chains of five ("C0", "C0/B1", ... "C4/B1/B2/B3/B4").
std::vector<std::string> bonePaths() {
  std::vector<std::string> paths;
  for (int c = 0; c < kChains; ++c) {
    std::string path = "C" + std::to_string(c);
    paths.push_back(path);
    for (int b = 1; b < kBonesPerChain; ++b) paths.push_back(path += "/B" + std::to_string(b));
  }
  return paths;
}

std::unique_ptr<engine::AnimationClip> makeClip(const char* name, float phase) {
  auto clip = std::make_unique<engine::AnimationClip>();
  clip->name = name;
  clip->length = 1.0f;
  clip->loop = true;
  int index = 0;
  for (const std::string& path : bonePaths()) {
    engine::BoneCurve curve;
    curve.path = path;
    for (int k = 0; k < kKeys; ++k) {
      const float t = static_cast<float>(k) / (kKeys - 1);
      const float swing = 30.0f * std::sin(6.2831853f * t + phase + static_cast<float>(index));
      curve.rotation.push_back({t, engine::math::fromEuler(swing, 0.5f * swing, 0.0f)});
      if (index % kBonesPerChain == 0) curve.position.push_back({t, Vec3(0.0f, 0.1f * std::cos(swing), 0.0f)});
    }
    clip->curves.push_back(std::move(curve));
    ++index;
  }
  clip->rootMotion.position = {{0.0f, Vec3(0.0f)}, {1.0f, Vec3(0.0f, 0.0f, 1.0f)}};
  return clip;
}

struct Crowd {
  engine::World world;
  std::unique_ptr<engine::AnimationClip> walk = makeClip("Walk", 0.0f);
  std::unique_ptr<engine::AnimationClip> run = makeClip("Run", 1.0f);
  engine::AnimatorController controller;
  std::vector<engine::Animator*> animators;
  std::vector<engine::Transform*> bones;  // every bone of every character
  std::vector<engine::Transform*> copies;  // as many plain transforms

  explicit Crowd(bool crossFading) {
    engine::Log::setConsoleOutput(false);
    world.createScene("Bench");
    controller.name = "Crowd";
    for (engine::AnimationClip* clip : {walk.get(), run.get()}) {
      engine::AnimatorState state;
      state.name = clip->name;
      state.clip = clip;
      controller.states.push_back(state);
    }
    for (int i = 0; i < kCharacters; ++i) {
      engine::SceneObject* root = engine::SceneObject::create("Character");
      for (int c = 0; c < kChains; ++c) {
        engine::Transform* parent = &root->transform();
        for (int b = 0; b < kBonesPerChain; ++b) {
          const std::string name = b == 0 ? "C" + std::to_string(c) : "B" + std::to_string(b);
          parent = &engine::SceneObject::create(name, parent)->transform();
          parent->setLocalPosition(Vec3(0.0f, 0.2f, 0.0f));
          bones.push_back(parent);
          copies.push_back(&engine::SceneObject::create("Copy")->transform());
        }
      }
      auto* animator = root->addComponent<engine::Animator>();
      animator->applyRootMotion = true;
      animator->setController(&controller);
      animator->play("Walk", 0, static_cast<float>(i) / kCharacters);
      if (crossFading) animator->crossFadeInFixedTime("Run", 1.0e6f);  // stays mid-fade
      animators.push_back(animator);
    }
    world.step();
  }
};

void AnimationFrame(benchmark::State& state, bool crossFading) {
  Crowd crowd(crossFading);
  engine::AnimationSystem& system = crowd.world.system<engine::AnimationSystem>();
  for (auto _ : state) {
    system.animate(1.0f / 60.0f);
    system.handOverRootMotion();
  }
  benchmark::DoNotOptimize(crowd.bones.front()->localRotation());
}

void Animate100Characters(benchmark::State& state) { AnimationFrame(state, false); }
void Animate100CharactersCrossFading(benchmark::State& state) { AnimationFrame(state, true); }

// The baseline: write every bone's local pose into another transform.
void CopyTransforms(benchmark::State& state) {
  Crowd crowd(false);
  for (auto _ : state) {
    for (size_t i = 0; i < crowd.bones.size(); ++i) {
      const engine::Transform& from = *crowd.bones[i];
      engine::Transform& to = *crowd.copies[i];
      to.setLocalPosition(from.localPosition());
      to.setLocalRotation(from.localRotation());
      to.setLocalScale(from.localScale());
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(crowd.copies.front()->localRotation());
}

}  // namespace

BENCHMARK(CopyTransforms)->Unit(benchmark::kMicrosecond);
BENCHMARK(Animate100Characters)->Unit(benchmark::kMicrosecond);
BENCHMARK(Animate100CharactersCrossFading)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, {{"Animate100Characters", "CopyTransforms"},
                                           {"Animate100CharactersCrossFading", "CopyTransforms"}});
}
