/*
 * Runs, loads, saves and clones the listener calls that content names by text. A call stays a
 * target plus an operation name until it is invoked; only then is the name looked up among the
 * registered operations, so an unknown name shows up as a logged error at invoke time and not
 * while reading. The codec keeps constant arguments in a variant whose empty state means that the
 * list's own argument is passed on.
 */
#include "engine/runtime/ListenerList.h"

#include "engine/core/CallGuard.h"
#include "engine/core/MathCodecs.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The component and operation a call names on an object.
std::pair<Object*, const OperationInfo*> findOperation(SceneObject& object, const std::string& operation) {
  auto& registry = TypeRegistry::instance();
  // "Door.open" splits at index 4 into type "Door" and operation "open"; a name without a dot is
  // tried on each component in turn.
  size_t dot = operation.find('.');
  if (dot != std::string::npos) {
    std::string typeName = operation.substr(0, dot);
    std::string opName = operation.substr(dot + 1);
    const TypeInfo* wanted = registry.find(typeName);
    if (!wanted) return {nullptr, nullptr};
    for (auto& c : object.components()) {
      const TypeInfo* t = registry.find(*c);
      // isA lets a derived component answer to its base type's name. The first match settles the
      // search, and the operation returned with it may be null, which the caller checks.
      if (t && t->isA(*wanted)) return {c.get(), t->findOperation(opName)};
    }
    return {nullptr, nullptr};
  }
  for (auto& c : object.components()) {
    const TypeInfo* t = registry.find(*c);
    if (const OperationInfo* op = t ? t->findOperation(operation) : nullptr) return {c.get(), op};
  }
  return {nullptr, nullptr};
}

// Reads a constant argument with the codec that fields of type T use, so both accept the same
// forms.
template <typename T>
T readAs(const Json& j, ReadContext& ctx) {
  T value{};
  FieldCodec<T>::read(j, value, ctx);
  return value;
}

}  // namespace

// Picks the argument, finds the receiver and runs the operation under guard. Every failure is
// logged and returns normally, so the caller's loop goes on to the next call.
void invokePersistentCall(const PersistentCall& call, const OperationArgument& dynamic) {
  Object* target = call.target.get();
  if (!target) {
    Log::warning("Listener call \"" + call.operation + "\" skipped: its target is gone");
    return;
  }
  // A constant set in content wins over the argument the list was invoked with.
  const OperationArgument& argument = std::holds_alternative<std::monostate>(call.argument) ? dynamic : call.argument;
  auto* object = dynamic_cast<SceneObject*>(target);
  // Handled before the component lookup, so a component operation also called setActive is reached
  // only with its type prefix. The argument must hold a bool exactly; an int 1 is reported as an
  // error.
  if (object && call.operation == "setActive") {
    if (auto* on = std::get_if<bool>(&argument)) object->setActive(*on);
    else Log::error("Listener call \"setActive\" on \"" + object->name() + "\" needs a bool argument");
    return;
  }
  Object* receiver = target;
  const OperationInfo* op = nullptr;
  if (object) {
    std::tie(receiver, op) = findOperation(*object, call.operation);
  } else if (const TypeInfo* t = TypeRegistry::instance().find(*target)) {
    // The type prefix is dropped without being checked: "Door.open" becomes "open". Without a dot,
    // npos + 1 wraps to 0 and the whole name is kept.
    std::string name = call.operation.substr(call.operation.find('.') + 1);
    op = t->findOperation(name);
  }
  if (!op || !receiver) {
    Log::error("Listener call skipped: no operation \"" + call.operation + "\" on its target");
    return;
  }
  // Guards the receiver, which for a scene object is the component found, not the object itself.
  guardedCall(Ref<Object>(receiver), [&] {
    try {
      // An operation that takes nothing gets an empty argument, even if the list or the content
      // supplied one.
      op->call(*receiver, op->argument == ArgumentKind::None ? OperationArgument{} : argument);
    } catch (const FieldError& e) {
      // Caught inside the guard so the log can name the operation; other exceptions are left to
      // guardedCall.
      Log::error(std::string("Listener call \"") + call.operation + "\" skipped: " + e.what());
    }
  });
}

void PersistentCallCodec::read(const Json& j, std::vector<PersistentCall>& calls, ReadContext& ctx) {
  if (!j.is_array()) throwFieldType(j, "an array of listener calls");
  // Cleared only after the array check, so a value of the wrong kind leaves the old calls in
  // place.
  calls.clear();
  for (const Json& item : j) {
    if (!item.is_object() || !item.contains("target") || !item.contains("operation") ||
        !item["operation"].is_string() || !item["target"].is_string())
      throwFieldType(item, "a listener call {\"target\": reference, \"operation\": name}");
    PersistentCall call;
    call.target = ctx.resolve(item["target"].get<std::string>());
    call.operation = item["operation"].get<std::string>();
    if (auto arg = item.find("argument"); arg != item.end()) {
      // The order matters: is_number also accepts integers, so the integer test comes first. 3 is
      // kept as an int and 3.0 as a float, while arrays are told apart by length, three for a Vec3
      // and four for a Color.
      if (arg->is_boolean()) call.argument = arg->get<bool>();
      else if (arg->is_number_integer()) call.argument = arg->get<int>();
      else if (arg->is_number()) call.argument = arg->get<float>();
      else if (arg->is_string()) call.argument = arg->get<std::string>();
      else if (arg->is_array() && arg->size() == 3) call.argument = readAs<Vec3>(*arg, ctx);
      else if (arg->is_array() && arg->size() == 4) call.argument = readAs<Color>(*arg, ctx);
      else if (arg->is_object() && arg->contains("ref") && (*arg)["ref"].is_string())
        call.argument = Ref<Object>(ctx.resolve((*arg)["ref"].get<std::string>()));
      else throwFieldType(*arg, "a bool, number, string, [x, y, z], [r, g, b, a] or {\"ref\": reference}");
    }
    calls.push_back(std::move(call));
  }
}

// Writes the form that read accepts for arguments. An empty argument writes no key, so after
// loading the call still passes on the list's own value.
Json PersistentCallCodec::write(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
  Json out = Json::array();
  for (const PersistentCall& call : calls) {
    Json item = Json::object();
    item["target"] = call.target ? Json(ctx.referenceTo(call.target.get())) : Json(nullptr);
    item["operation"] = call.operation;
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, Ref<Object>>) {
            if (v) item["argument"] = Json{{"ref", ctx.referenceTo(v.get())}};
          } else if constexpr (std::is_same_v<V, Color> || std::is_same_v<V, Vec3>) {
            item["argument"] = FieldCodec<V>::write(v, ctx);
          } else if constexpr (!std::is_same_v<V, std::monostate>) {
            item["argument"] = v;
          }
        },
        call.argument);
    out.push_back(std::move(item));
  }
  return out;
}

void PersistentCallCodec::copy(const std::vector<PersistentCall>& src, std::vector<PersistentCall>& dst,
                               CloneContext& ctx) {
  dst = src;
  for (PersistentCall& call : dst) {
    // Targets that were cloned too are redirected to their copies. For others copyOf gives null
    // and the call keeps pointing at the original; object arguments follow the same rule.
    if (Object* copy = ctx.copyOf(call.target.get())) call.target = copy;
    if (auto* ref = std::get_if<Ref<Object>>(&call.argument))
      if (Object* copy = ctx.copyOf(ref->get())) *ref = copy;
  }
}

}  // namespace engine
