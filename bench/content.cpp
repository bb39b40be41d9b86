// Instantiating a loaded 10,001-object template against building the same
// tree in code, and loading that template from its file. The ratio
// instantiate / build is what cloning through the type registry costs over
// hand-written construction.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/support/Ratios.h"
#include "bench/support/TempFolder.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace {

constexpr int kGroups = 100;
constexpr int kPartsPerGroup = 99;  // 1 + 100 + 9,900 objects

// Carried by each group and part but not by the root. The link gives every copy a reference
// between objects to deal with, besides plain values.
class Part : public engine::Behaviour {
 public:
  float speed = 0.0f;
  int index = 0;
  engine::Ref<engine::SceneObject> link;
};

// The type and field names here must match those written by templateText.
const engine::TypeRegistration<Part, engine::Behaviour> partType("BenchPart", [](auto& t) {
  t.field("speed", &Part::speed).field("index", &Part::index).field("link", &Part::link);
});

// Writes the JSON twin of the tree in BuildInCode. A group's link is "#", the root; a part's is
// "#" and its group's name, such as "#G7". Part names P0 to P98 repeat in every group, while group
// names are unique.
std::string templateText() {
  std::string text = R"({"name": "Big", "children": [)";
  for (int g = 0; g < kGroups; ++g) {
    std::string group = "G" + std::to_string(g);
    text += (g ? "," : "") + std::string(R"({"name": ")") + group +
            R"(", "transform": {"position": [1, 0, 0]}, )" +
            R"("components": [{"type": "BenchPart", "fields": {"speed": 1.5, "index": )" +
            std::to_string(g) + R"(, "link": "#"}}], "children": [)";
    for (int p = 0; p < kPartsPerGroup; ++p)
      text += (p ? "," : "") + std::string(R"({"name": "P)") + std::to_string(p) +
              R"(", "components": [{"type": "BenchPart", "fields": {"speed": 2, "index": )" + std::to_string(p) +
              R"(, "link": "#)" + group + R"("}}]})";
    text += "]}";
  }
  return text + "]}";
}

// folder is declared before world, so the world is destroyed first, while the folder object still
// exists.
struct Fixture {
  bench::TempFolder folder;
  engine::World world;

  Fixture() {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(folder.path / "Big.json") << templateText();
    engine::ContentFiles::setRoot(folder.path);
    world.createScene("Bench");
  }
  engine::ContentLibrary& library() { return world.system<engine::ContentLibrary>(); }
};

// Must build the same tree with the same values as templateText, or the ratio would compare
// different work.
void BuildInCode(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    engine::SceneObject* root = engine::SceneObject::create("Big");
    for (int g = 0; g < kGroups; ++g) {
      engine::SceneObject* group = engine::SceneObject::create("G" + std::to_string(g), &root->transform());
      group->transform().setLocalPosition(engine::Vec3(1, 0, 0));
      Part* gp = group->addComponent<Part>();
      gp->speed = 1.5f;
      gp->index = g;
      gp->link = root;
      for (int p = 0; p < kPartsPerGroup; ++p) {
        engine::SceneObject* part = engine::SceneObject::create("P" + std::to_string(p), &group->transform());
        Part* pp = part->addComponent<Part>();
        pp->speed = 2.0f;
        pp->index = p;
        pp->link = group;
      }
    }
    // Destruction is timed here and in InstantiateTemplate alike, so the ratio covers creating and
    // destroying.
    engine::destroyImmediate(root);
  }
}

void InstantiateTemplate(benchmark::State& state) {
  Fixture f;
  // Loaded once, outside the timed loop, so only the cloning and destroying are measured. The cast
  // gives null if the result is not a scene object.
  auto* big = dynamic_cast<engine::SceneObject*>(f.library().load("Big"));
  if (!big) {
    state.SkipWithError("template did not load");
    return;
  }
  for (auto _ : state) engine::destroyImmediate(engine::instantiate(*big));
}

void LoadTemplateFile(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    // Inside the loop, so every pass starts from a cleared library and the clearing is part of the
    // measured time.
    f.library().clear();
    benchmark::DoNotOptimize(f.library().load("Big"));
  }
}

}  // namespace

BENCHMARK(BuildInCode)->Unit(benchmark::kMillisecond);
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTemplateFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The names must be those of the registered benchmark functions. LoadTemplateFile is timed but
  // has no ratio.
  return bench::runWithRatios(argc, argv, {{"InstantiateTemplate", "BuildInCode"}});
}
