#pragma once
// The type registry: every component (and content asset) type registers once,
// with its name, its base, a factory, its editor-set fields and the operations
// content may name. The content loader and instantiation read it.
//
//   // in GameManager.cpp
//   namespace {
//   const engine::TypeRegistration<GameManager, engine::Behaviour> registration(
//       "GameManager", [](auto& t) {
//         t.field("levelIndex", &GameManager::levelIndex)
//          .operation("StartGame", &GameManager::startGame);
//       });
//   }
//
// Fields are what content sets and what instantiation copies; every other
// member is run-time state and starts at its default in a copy.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

// The constant argument of an operation named by content, or the argument a
// listener list passes on.
using OperationArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Color, Vec3>;

enum class ArgumentKind { None, Bool, Int, Float, String, Object, Color, Vector3 };

// A colour operation takes a Color, a Vec3 (content's [r, g, b]: alpha 1) or a
// "#RRGGBB" / "#RRGGBBAA" text; throws FieldError naming the operation otherwise.
Color colorArgument(const OperationArgument& arg, const char* operation);

struct FieldInfo {
  std::string name;
  // `self` is the Object the field belongs to.
  std::function<void(const Json&, Object& self, ReadContext&)> read;
  std::function<Json(const Object& self, WriteContext&)> write;
  std::function<void(const Object& src, Object& dst, CloneContext&)> copy;
};

struct OperationInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  // Throws FieldError when the argument is of the wrong kind.
  std::function<void(Object& self, const OperationArgument&)> call;
};

class TypeInfo {
 public:
  std::string name;
  std::type_index type = typeid(void);
  std::optional<std::type_index> base;
  // Null for abstract types.
  std::function<std::unique_ptr<Object>()> factory;
  std::vector<FieldInfo> fields;  // this type's own, in registration order
  std::vector<OperationInfo> operations;
  // Which of onFixedUpdate, onUpdate, onLateUpdate the type overrides, so the
  // frame loop calls only those (FrameCallback bits).
  unsigned frameCallbacks = kAllFrameCallbacks;

  static constexpr unsigned kFixedUpdate = 1u, kUpdate = 2u, kLateUpdate = 4u;
  static constexpr unsigned kAllFrameCallbacks = kFixedUpdate | kUpdate | kLateUpdate;
  // The type overrides Behaviour::onRootMotion: an animator beside it leaves
  // its root motion to script.
  bool overridesRootMotion = false;

  const TypeInfo* baseInfo() const;
  // A new instance when the type makes components; null for abstract types
  // and types that are not components.
  std::unique_ptr<Component> makeComponent() const;
  // Base fields first, then this type's. Built once, at the first call after
  // registration is over (static initialisation registers in any order).
  const std::vector<const FieldInfo*>& allFields() const;
  const FieldInfo* findField(std::string_view fieldName) const;
  const OperationInfo* findOperation(std::string_view operationName) const;
  bool isA(const TypeInfo& other) const;

 private:
  mutable std::vector<const FieldInfo*> allFields_;
  mutable bool allFieldsBuilt_ = false;
};

class TypeRegistry {
 public:
  static TypeRegistry& instance();

  TypeInfo& add(TypeInfo info);
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  const TypeInfo* find(const Object& object) const { return find(typeid(object)); }
  // Throws std::runtime_error naming the type when it is not registered.
  const TypeInfo& get(std::string_view name) const;
  const TypeInfo& get(const Object& object) const;

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // `member` may belong to a base class of T.
  template <typename F, typename B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& field(const char* name, F B::*member) {
    static_assert(HasFieldCodec<F>, "this field type has no FieldCodec");
    info_.fields.push_back(FieldInfo{
        name,
        [member](const Json& j, Object& self, ReadContext& ctx) {
          FieldCodec<F>::read(j, static_cast<T&>(self).*member, ctx);
        },
        [member](const Object& self, WriteContext& ctx) {
          return Json(FieldCodec<F>::write(static_cast<const T&>(self).*member, ctx));
        },
        [member](const Object& src, Object& dst, CloneContext& ctx) {
          FieldCodec<F>::copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member, ctx);
        }});
    return *this;
  }

  // A field reached through accessors (the behaviour's enabled switch).
  template <typename G, typename S>
  TypeBuilder& property(const char* name, G (T::*getter)() const, void (T::*setter)(S)) {
    using F = std::remove_cvref_t<G>;
    static_assert(HasFieldCodec<F>, "this property type has no FieldCodec");
    info_.fields.push_back(FieldInfo{
        name,
        [getter, setter](const Json& j, Object& self, ReadContext& ctx) {
          F value = (static_cast<T&>(self).*getter)();
          FieldCodec<F>::read(j, value, ctx);
          (static_cast<T&>(self).*setter)(value);
        },
        [getter](const Object& self, WriteContext& ctx) {
          return Json(FieldCodec<F>::write((static_cast<const T&>(self).*getter)(), ctx));
        },
        [getter, setter](const Object& src, Object& dst, CloneContext& ctx) {
          F copied = (static_cast<const T&>(src).*getter)();
          FieldCodec<F>::copy((static_cast<const T&>(src).*getter)(), copied, ctx);
          (static_cast<T&>(dst).*setter)(copied);
        }});
    return *this;
  }

  TypeBuilder& operation(const char* name, void (T::*fn)()) {
    info_.operations.push_back(OperationInfo{name, ArgumentKind::None, [fn](Object& self, const OperationArgument&) {
                                               (static_cast<T&>(self).*fn)();
                                             }});
    return *this;
  }

  template <typename A>
  TypeBuilder& operation(const char* name, void (T::*fn)(A)) {
    using Plain = std::remove_cvref_t<A>;
    info_.operations.push_back(OperationInfo{name, kindOf<Plain>(), [fn, name](Object& self, const OperationArgument& arg) {
                                               (static_cast<T&>(self).*fn)(argumentAs<Plain>(arg, name));
                                             }});
    return *this;
  }

  // Any callable on T, for operations that are not one member function.
  TypeBuilder& operation(const char* name, std::function<void(T&)> fn) {
    info_.operations.push_back(OperationInfo{name, ArgumentKind::None, [fn](Object& self, const OperationArgument&) {
                                               fn(static_cast<T&>(self));
                                             }});
    return *this;
  }

 private:
  template <typename A>
  static ArgumentKind kindOf() {
    if constexpr (std::is_same_v<A, bool>) return ArgumentKind::Bool;
    else if constexpr (std::is_same_v<A, int>) return ArgumentKind::Int;
    else if constexpr (std::is_same_v<A, float>) return ArgumentKind::Float;
    else if constexpr (std::is_same_v<A, std::string>) return ArgumentKind::String;
    else if constexpr (std::is_same_v<A, Color>) return ArgumentKind::Color;
    else if constexpr (std::is_same_v<A, Vec3>) return ArgumentKind::Vector3;
    else return ArgumentKind::Object;
  }

  template <typename A>
  static A argumentAs(const OperationArgument& arg, const char* name) {
    if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                  std::is_same_v<A, std::string> || std::is_same_v<A, Vec3>) {
      if (auto* v = std::get_if<A>(&arg)) return *v;
      if constexpr (std::is_same_v<A, float>)
        if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
      throw FieldError(std::string("operation ") + name + " takes an argument of another kind");
    } else if constexpr (std::is_same_v<A, Color>) {
      return colorArgument(arg, name);
    } else if constexpr (std::is_pointer_v<A>) {
      using Target = std::remove_pointer_t<A>;
      auto* ref = std::get_if<Ref<Object>>(&arg);
      Object* o = ref ? ref->get() : nullptr;
      return FieldCodec<Ref<Target>>::pick(o);
    } else {
      static_assert(std::is_pointer_v<A>, "operation arguments are bool, int, float, std::string, Color, Vec3 or a pointer");
    }
  }

  TypeInfo& info_;
};

template <typename T, typename Base = void>
class TypeRegistration {
 public:
  TypeRegistration(const char* name, std::function<void(TypeBuilder<T>&)> describe = {}) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, T>, "the base must be a base class of the type");
      info.base = std::type_index(typeid(Base));
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.factory = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      // &T::onUpdate names the nearest declaration: Behaviour's own means no override.
      info.frameCallbacks = 0;
      if (!std::is_same_v<decltype(&T::onFixedUpdate), void (Behaviour::*)()>) info.frameCallbacks |= TypeInfo::kFixedUpdate;
      if (!std::is_same_v<decltype(&T::onUpdate), void (Behaviour::*)()>) info.frameCallbacks |= TypeInfo::kUpdate;
      if (!std::is_same_v<decltype(&T::onLateUpdate), void (Behaviour::*)()>) info.frameCallbacks |= TypeInfo::kLateUpdate;
      info.overridesRootMotion = !std::is_same_v<decltype(&T::onRootMotion), void (Behaviour::*)()>;
    }
    TypeInfo& stored = TypeRegistry::instance().add(std::move(info));
    if (describe) {
      TypeBuilder<T> builder(stored);
      describe(builder);
    }
  }
};

template <typename T>
T* FieldCodec<Ref<T>>::pick(Object* resolved) {
  if (!resolved) return nullptr;
  if (auto* direct = dynamic_cast<T*>(resolved)) return direct;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (auto* so = dynamic_cast<SceneObject*>(resolved)) return so->getComponent<T>();
    if (auto* c = dynamic_cast<Component*>(resolved)) return c->object().getComponent<T>();
  }
  if constexpr (std::is_same_v<T, SceneObject>) {
    if (auto* c = dynamic_cast<Component*>(resolved)) return &c->object();
  }
  return nullptr;
}

}  // namespace engine
