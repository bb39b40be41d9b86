#pragma once
// A loaded scene: its root objects in root order. Owned by the SceneHost.
// Taking a root out (destroying, reparenting or moving it to another scene)
// costs the same whatever the scene's size: it leaves a hole, and the holes
// are closed up once they are half the list or when the order is asked for.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class SceneHost;

class Scene {
 public:
  Scene(std::string name, SceneHost& host);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  SceneHost& host() const { return host_; }

  std::vector<SceneObject*> rootObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size() - holes_); }

  // Takes a tree into the scene as the last root (or at `index`) and, unless
  // told not to, runs its activation callbacks when it is active.
  SceneObject* addRoot(std::unique_ptr<SceneObject> root, int index = -1, bool activate = true);

 private:
  friend class SceneObject;
  friend class SceneHost;
  friend class Transform;
  std::unique_ptr<SceneObject> takeRoot(SceneObject& root);
  int rootIndex(const SceneObject& root) const;
  void moveRoot(SceneObject& root, int index);
  void insertRoot(std::unique_ptr<SceneObject> root, int index);
  // Closes the holes and renumbers the roots' slots from `from` on.
  void compact() const;
  void renumber(size_t from) const;

  std::string name_;
  SceneHost& host_;
  // Null where a root was taken out; each root knows its slot.
  mutable std::vector<std::unique_ptr<SceneObject>> roots_;
  mutable size_t holes_ = 0;
};

}  // namespace engine
