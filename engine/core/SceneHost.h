#pragma once
// What the object model needs from whoever runs the frames (the runtime's
// World): the loaded scenes, the live behaviour lists, and deferred
// destruction. The lifecycle walks themselves live here, so every object goes
// through the same rules.
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class Object;
class Scene;
class SceneObject;

class SceneHost {
 public:
  SceneHost();
  virtual ~SceneHost();
  SceneHost(const SceneHost&) = delete;
  SceneHost& operator=(const SceneHost&) = delete;

  // The most recently constructed host still alive; the one `SceneObject::create`
  // and the scene searches use.
  static SceneHost* current();

  Scene& createScene(const std::string& name);
  // Destroys every object of the scene at once and forgets it.
  void unloadScene(Scene& scene);
  Scene* activeScene() const { return active_; }
  void setActiveScene(Scene& scene) { active_ = &scene; }
  // Loaded scenes in load order; the persistent scene, when it exists, first.
  std::vector<Scene*> scenes() const;
  // Where `scene` stands in `scenes()` (-1 when not loaded); allocates nothing.
  int sceneOrder(const Scene& scene) const;
  // Where objects marked to survive scene loads live.
  Scene& persistentScene();

  // Hooks for the frame loop.
  virtual void behaviourBecameLive(Behaviour& b) = 0;
  virtual void behaviourStoppedLive(Behaviour& b) = 0;
  // The object stopped being active in the hierarchy (its routines end).
  virtual void objectDeactivated(SceneObject& o) = 0;
  virtual void componentDestroyed(Component& c) = 0;
  // Destruction at the end of the frame, after `delaySeconds` of scaled time.
  virtual void queueDestroy(Object& target, float delaySeconds) = 0;

  // ---- the lifecycle rules, used by SceneObject, Behaviour and the loaders ----
  // `root` has just become active in the hierarchy.
  static void activateTree(SceneObject& root);
  // `root` has just stopped being active in the hierarchy.
  static void deactivateTree(SceneObject& root);
  // Creates and makes live one component added to an active object.
  static void activateComponent(Component& c);
  // Brings a component's liveness in line with its object and enabled switch.
  static void refreshLiveness(Component& c);
  static void destroyNow(SceneObject& o);
  static void destroyNow(Component& c);

 protected:
  // Destroys every scene; the derived host calls it from its destructor while
  // its own lists still exist.
  void unloadAllScenes();

 private:
  static bool shouldBeLive(const Component& c);
  static void makeLive(Component& c);
  static void makeDead(Component& c);
  static void callOnDestroy(SceneObject& o);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  SceneHost* previous_ = nullptr;
};

// Destroys at the end of the frame (after a delay of scaled time), or at once
// outside any scene.
void destroy(SceneObject* object, float delaySeconds = 0.0f);
void destroy(Component* component, float delaySeconds = 0.0f);
void destroyImmediate(SceneObject* object);
void destroyImmediate(Component* component);

}  // namespace engine
