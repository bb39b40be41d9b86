#pragma once
// Draws levels with toon or with standard materials.
//
// The two sets are held as groups of like-named pairs: the toon material
// "Wall" partners the standard material "Wall". A renderer's own material
// copies are named after their original (" (Instance)", and "(Clone)
// (Instance)" for a copy of a copy), so each group maps both of those names
// of every material to it, and the name of a renderer's material looked up in
// the other set finds its partner.
//
// Once a level has been drawn standard, later levels stay standard until the
// player toggles to toon (the HUD's button) or a tester resets; a level is
// drawn toon only while the stored setting "toonShader" is on.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "game/common/Generator.h"

namespace engine {
class Renderer;
}

namespace vandoly {

class ShadingManager : public Generator {
 public:
  struct Group {
    std::string name;  // label for the designer
    std::vector<engine::Ref<engine::Material>> standardMaterials;
    std::vector<engine::Ref<engine::Material>> toonMaterials;  // paired with the standard one of the same name
    // Built on first use, never rebuilt.
    std::unordered_map<std::string, engine::Ref<engine::Material>> standardMaterialMap;
    std::unordered_map<std::string, engine::Ref<engine::Material>> toonMaterialMap;
    bool mapsBuilt = false;

    static void describe(engine::RecordBuilder<Group>& r) {
      r.field("name", &Group::name)
          .field("standardMaterials", &Group::standardMaterials)
          .field("toonMaterials", &Group::toonMaterials);
    }
    void buildMapsOnce();
  };

  inline static engine::Ref<ShadingManager> Instance;

  // ---- editor-set fields ----
  std::vector<Group> groups;
  bool mustBeToon = false;
  bool mustBeStandard = false;

  // Called by the level flow for every loaded level, with the level's root.
  void handleLevelLoaded(engine::SceneObject& level);
  void toggleShading();
  // After a tester switched an A/B setting: back to the stored setting.
  void reset();
  void generate() override;

  void swapAllMaterials(engine::SceneObject& level);
  void swapMaterials(engine::Renderer& renderer);
  void swapMaterials(engine::Renderer& renderer, Group& group);
  // The map's entry for the name, or null.
  static engine::Material* findMaterial(
      const std::string& name, const std::unordered_map<std::string, engine::Ref<engine::Material>>& materials);

  void onCreate() override;

 private:
  void forceRefersh();
  // The stored feature setting "toonShader".
  static bool toonShaderSetting();

  // The last level handed to handleLevelLoaded; null once it is unloaded.
  engine::Ref<engine::SceneObject> currentLevel_;
};

}  // namespace vandoly
