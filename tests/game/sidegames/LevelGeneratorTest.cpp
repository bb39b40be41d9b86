/*
 * Feeds small drawn layouts to the level generator and compares the objects it creates with
 * positions worked out from the pixels. The fixture wires one generator to five plugins, their
 * templates and a colour legend, and each test picks a layout before calling `generate()`. A
 * pixel's column becomes z and its row becomes y, both counted from the car pixel, while x stays
 * 0. Results are read back in two ways: created objects as children of the generator, found by
 * template name, and failures as error entries in the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Application.h"
#include "game/sidegames/CarLevelGeneratorPlugin.h"
#include "game/sidegames/CollectibleLevelGeneratorPlugin.h"
#include "game/sidegames/DominoLevelGeneratorPlugin.h"
#include "game/sidegames/LevelGenerator.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"
#include "game/sidegames/PlatformLevelGeneratorPlugin.h"
#include "game/sidegames/RedObstacleLevelGeneratorPlugin.h"
#include "tests/game/sidegames/LayoutImage.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// The same constants paint the layout through `kLegend` and fill the generator's colour config, so
// a drawn pixel matches its config entry exactly. A new piece needs a letter here and a colour in
// the fixture.
const Color kGround = Color::green;
const Color kCrumbling = Color::cyan;
const Color kCar = Color::blue;
const Color kRed = Color::red;
const Color kCollectible = Color::yellow;
const Color kDomino = Color::magenta;
const std::map<char, Color> kLegend{{'G', kGround}, {'K', kCrumbling}, {'C', kCar},
                                    {'R', kRed},    {'Y', kCollectible}, {'D', kDomino}};

// Car at (2, 2) on a ground platform; a collectible and a red pixel on it; a
// red bar between it and the crumbling platform on its right; dominoes.
const std::vector<std::string> kLayout{"..........DDDD",  //
                                       "..........KKK.",  //
                                       ".........RKKK.",  //
                                       "..C.Y.R..RKKK.",  //
                                       ".GGGGGGGGGKKK.",  //
                                       ".GGGGGGGGGKKK."};

class LevelGeneratorTest : public engine::testing::WorldTest {
 protected:
  LevelGeneratorTest() {
    // Generation refuses to run outside the editor, so every test starts with the flag on. The
    // flag is static and outlives the fixture, which is why the destructor turns it off again.
    engine::Application::setEditor(true);
    engine::Application::setPlaying(false);
    SceneObject& level = makeObject("Level");
    legend = level.addComponent<LevelGeneratorColorConfig>();
    legend->groundPlatforms = {kGround};
    legend->crumblingColor = kCrumbling;
    legend->carColor = kCar;
    legend->redObstacleColor = kRed;
    legend->collectibleStackColor = kCollectible;
    legend->dominosColor = kDomino;
    generator = makeObject("Generator", &level).addComponent<LevelGenerator>();
    generator->colorConfig = legend;
    SceneObject& templates = makeObject("Templates");
    // Switching off the parent keeps all the templates below it inactive in the scene. They also
    // sit outside the generator, so they never count among its children.
    templates.setActive(false);
    const auto templateNamed = [&](const char* name) { return &makeObject(name, &templates); };
    car = makeObject("Car plugin").addComponent<CarLevelGeneratorPlugin>();
    car->templateObject = templateNamed("Car");
    platforms = makeObject("Platform plugin").addComponent<PlatformLevelGeneratorPlugin>();
    platforms->floatingPlatformTemplate = templateNamed("Floating");
    platforms->crumblingPlatformTemplate = templateNamed("Crumbling");
    red = makeObject("Red plugin").addComponent<RedObstacleLevelGeneratorPlugin>();
    red->priorityOrder = 1;
    red->leaningObstacleTemplate = templateNamed("Leaning");
    red->cylinderObstacelTemplate = templateNamed("Cylinder");
    red->stairCylindersObstacelTemplate = templateNamed("Stairs");
    collectibles = makeObject("Collectible plugin").addComponent<CollectibleLevelGeneratorPlugin>();
    collectibles->collectibleGeneratorTemplate = templateNamed("Stack");
    dominoes = makeObject("Domino plugin").addComponent<DominoLevelGeneratorPlugin>();
    SceneObject& domino = *templateNamed("Domino");
    domino.addComponent<engine::MeshRenderer>();
    dominoes->templateObject = &domino;
    // Three materials for the four dominoes of `kLayout` make the cycling visible. The fixture
    // owns them, and the plugin gets raw pointers.
    for (int i = 0; i < 3; ++i) {
      materials.push_back(std::make_unique<engine::Material>());
      dominoes->dominoMaterials.push_back(materials.back().get());
    }
    // The red obstacles come first in the list; their priority puts them after the platforms.
    generator->plugins = {red, car, platforms, collectibles, dominoes};
  }
  ~LevelGeneratorTest() override { engine::Application::setEditor(false); }

  // The generator holds only a raw pointer, so the image is kept in `textures`. Earlier images
  // stay there too, which lets a test call this repeatedly without leaving a dangling pointer.
  void useLayout(const std::vector<std::string>& rows) {
    textures.push_back(testing::layoutImage(rows, kLegend));
    generator->textures = {textures.back().get()};
  }

  // Matches by name, which works because a generated object carries the name of its template. Only
  // direct children are searched, in child order; the domino checks rely on that order running
  // left to right.
  std::vector<SceneObject*> generated(const std::string& name) const {
    std::vector<SceneObject*> out;
    for (const auto& child : generator->object().children())
      if (child->name() == name) out.push_back(child.get());
    return out;
  }

  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& e : log.entries())
      if (e.level == engine::LogLevel::Error) out.push_back(e.text);
    return out;
  }

  // Open to the cases' changes.
 public:
  LevelGeneratorColorConfig* legend = nullptr;
  LevelGenerator* generator = nullptr;
  CarLevelGeneratorPlugin* car = nullptr;
  PlatformLevelGeneratorPlugin* platforms = nullptr;
  RedObstacleLevelGeneratorPlugin* red = nullptr;
  CollectibleLevelGeneratorPlugin* collectibles = nullptr;
  DominoLevelGeneratorPlugin* dominoes = nullptr;
  std::vector<std::unique_ptr<engine::Material>> materials;
  std::vector<std::unique_ptr<engine::Texture2D>> textures;
};

TEST_F(LevelGeneratorTest, PlacesEveryPieceOfTheLayoutRelativeToTheCar) {
  useLayout(kLayout);
  car->offset = {0.0f, 0.5f};
  generator->generate();
  // The streamed part is evaluated only when the expectation fails, so `front()` is never called
  // on an empty list.
  EXPECT_TRUE(errors().empty()) << errors().front();

  ASSERT_EQ(generated("Car").size(), 1u);
  // The car pixel is the origin, so only the plugin's offset remains. The ground below shows that
  // this offset does not shift the other pieces.
  EXPECT_VEC3_WITHIN(generated("Car")[0]->transform().position(), Vec3(0.0f, 0.5f, 0.0f), 1e-5f);

  ASSERT_EQ(generated("Floating").size(), 1u);
  const engine::Transform& ground = generated("Floating")[0]->transform();
  // The ground covers columns 1 to 9 and rows 0 to 1 from the bottom. Its centre (5, 0.5) less the
  // car's (2, 2) gives z 3 and y -1.5, and its extent gives a scale of 9 by 2.
  EXPECT_VEC3_WITHIN(ground.position(), Vec3(0.0f, -1.5f, 3.0f), 1e-5f);
  EXPECT_VEC3_WITHIN(ground.localScale(), Vec3(1.0f, 2.0f, 9.0f), 1e-5f);
  ASSERT_EQ(generated("Crumbling").size(), 1u);
  // Columns 10 to 12 and rows 0 to 4 have their centre at (11, 2), which is 9 to the right of the
  // car and level with it.
  EXPECT_VEC3_WITHIN(generated("Crumbling")[0]->transform().position(), Vec3(0.0f, 0.0f, 9.0f), 1e-5f);

  // Half a unit below the red pixel's centre.
  ASSERT_EQ(generated("Cylinder").size(), 1u);
  EXPECT_VEC3_WITHIN(generated("Cylinder")[0]->transform().position(), Vec3(0.0f, -0.5f, 4.0f), 1e-5f);
  // From the ground's top (-0.5) up to the crumbling platform's (2.5), against its left side (7.5).
  ASSERT_EQ(generated("Leaning").size(), 1u);
  const engine::Transform& board = generated("Leaning")[0]->transform();
  EXPECT_VEC3_WITHIN(board.localScale(), Vec3(1.0f, 3.0f, 2.0f), 1e-5f);
  EXPECT_VEC3_WITHIN(board.position(), Vec3(0.0f, 0.9f, 8.5f), 1e-5f);
  EXPECT_TRUE(generated("Stairs").empty());

  ASSERT_EQ(generated("Stack").size(), 1u);
  // The collectible pixel is two columns right of the car, and the stack stands on the ground's
  // top at -0.5, not at the pixel's centre.
  EXPECT_VEC3_WITHIN(generated("Stack")[0]->transform().position(), Vec3(0.0f, -0.5f, 2.0f), 1e-5f);

  const auto placedDominoes = generated("Domino");
  ASSERT_EQ(placedDominoes.size(), 4u);
  // Material indices by domino: the fourth starts over at the first material.
  const int expected[] = {0, 1, 2, 0};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_VEC3_WITHIN(placedDominoes[i]->transform().position(), Vec3(0.0f, 3.0f, 8.0f + static_cast<float>(i)), 1e-5f);
    EXPECT_EQ(placedDominoes[i]->getComponent<engine::MeshRenderer>()->sharedMaterial(),
              materials[static_cast<size_t>(expected[i])].get());
  }
}

TEST_F(LevelGeneratorTest, ASecondGenerationReplacesTheFirst) {
  useLayout(kLayout);
  generator->generate();
  const int first = generator->transform().childCount();
  generator->generate();
  EXPECT_EQ(generator->transform().childCount(), first);
  EXPECT_EQ(generated("Floating").size(), 1u);
  // One ground and one crumbling shape: the plugin's own list has to start afresh too, or it would
  // hold four after the second run.
  EXPECT_EQ(platforms->shapes.size(), 2u);
}

TEST_F(LevelGeneratorTest, StopsWithOneErrorOnALayoutItCannotPlace) {
  struct Case {
    std::string name;
    std::vector<std::string> rows;
    // Takes the fixture as a `LevelGeneratorTest&`. Protected members could not be reached through
    // that type from the class TEST_F derives, hence the public section above.
    std::function<void(LevelGeneratorTest&)> change;
    std::string error;
  };
  const std::vector<Case> cases{
      {"no car plugin", kLayout, [](LevelGeneratorTest& t) { t.generator->plugins = {t.platforms}; },
       "Plugin not found"},
      {"no car pixel", {"..GGG", ".GGGG"}, nullptr, "Car pixel not found"},
      {"collectible over empty space", {"...Y", ".C..", ".GGG"}, nullptr,
       "Could not identify platform for a collectible"},
      {"red pixel over nothing", {"...R", ".C..", ".GG."}, nullptr, "Cannot recognize red obstacle's ground"},
  };
  for (const Case& c : cases) {
    // All cases share one generator, so the log, the layout and the plugin list are set anew each
    // time; the first case cuts the list down to one plugin.
    log.clear();
    useLayout(c.rows);
    generator->plugins = {red, car, platforms, collectibles, dominoes};
    if (c.change) c.change(*this);
    generator->generate();
    EXPECT_EQ(errors(), std::vector<std::string>{c.error}) << c.name;
  }
}

// The bar fills the last column, so there is no platform for a board to lean towards. That counts
// as a valid layout: nothing is created and no error is logged.
TEST_F(LevelGeneratorTest, RedBarWithNothingOnItsRightMakesNothing) {
  useLayout({"...R", "..CR", ".GGG"});
  generator->generate();
  EXPECT_TRUE(errors().empty());
  EXPECT_TRUE(generated("Leaning").empty());
  EXPECT_TRUE(generated("Cylinder").empty());
  EXPECT_TRUE(generated("Stairs").empty());
}

TEST_F(LevelGeneratorTest, DominoesWithoutMaterialsKeepTheirsWithAnError) {
  useLayout({"..CDD", ".GGGG"});
  dominoes->dominoMaterials.clear();
  generator->generate();
  // Two dominoes are placed but the error appears once, so it is not logged per domino.
  EXPECT_EQ(errors(), std::vector<std::string>{"Domino materials undefined"});
  EXPECT_EQ(generated("Domino").size(), 2u);
}

TEST_F(LevelGeneratorTest, RefusesToRunOutsideTheEditor) {
  useLayout(kLayout);
  engine::Application::setEditor(false);
  generator->generate();
  EXPECT_EQ(errors(), std::vector<std::string>{"Level generation runs only in the level editor"});
  EXPECT_EQ(generator->transform().childCount(), 0);
}

}  // namespace
}  // namespace vandoly
