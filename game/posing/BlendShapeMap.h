#pragma once
// The blend shapes of one skinned mesh by name and by index. Level content
// names shapes; the mesh wants indexes. Built once on creation from the mesh
// of `target` (this object when unset) and never refreshed: a mesh swapped
// later keeps the old map.
//
// A name the mesh lacks is logged as "Unable to find blend shape: <name> for
// object: <target>"; tryGetBlendShapeIndex then gives nothing, the other
// lookups throw BlendShapeNotFound after the same line.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class BlendShapeNotFound : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class BlendShapeMap : public engine::Behaviour {
 public:
  std::map<std::string, int> map;          // a repeated name keeps its last index
  std::map<int, std::string> reverseMap;
  engine::Ref<engine::SceneObject> target;  // whose skinned mesh is mapped; unset = this object

  void onCreate() override { generateMaps(); }

  void generateMaps();
  // In index order; empty without a skinned mesh.
  static std::vector<std::string> getBlendShapeNames(const engine::SceneObject& object);

  // Without logging, for callers that report a miss their own way.
  std::optional<int> findBlendShapeIndex(const std::string& name) const;
  std::optional<int> tryGetBlendShapeIndex(const std::string& name) const;
  int getBlendShapeIndex(const std::string& name) const;
  std::string getBlendShapeName(int index) const;

 private:
  const engine::SceneObject& mapped() const;
  void logMissing(const std::string& what) const;
};

}  // namespace vandoly
