#pragma once
// Editor-set listener lists: an Event plus calls that content names (target,
// operation, optional constant argument). Persistent calls run first, in
// order, then the run-time listeners. A call whose target is gone, or whose
// operation does not exist, is logged with its name and skipped; one that
// throws is logged and the calls after it still run.
//
// Content form (a field of type ListenerList<...>):
//   "onOpened": [ { "target": "#Door", "operation": "Door.open" },
//                 { "target": "#Lamp", "operation": "setActive", "argument": true } ]
// The operation is "Type.operation", an operation of the first component on
// the target that has it, or the object's own "setActive". Without an
// argument, a one-argument list passes its own argument on (bool, int, float,
// string, object, Color or Vec3). A constant colour or vector is given in the
// field forms: [x, y, z] (a Vec3, or a colour with alpha 1), [r, g, b, a] or
// "#RRGGBBAA" for a colour operation.
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Event.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  std::string operation;
  OperationArgument argument;
};

// Runs one persistent call; `dynamic` is the list's own argument, if any.
void invokePersistentCall(const PersistentCall& call, const OperationArgument& dynamic);

template <typename T>
OperationArgument toOperationArgument(const T& value) {
  using P = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<P, bool> || std::is_same_v<P, int> || std::is_same_v<P, float> ||
                std::is_same_v<P, std::string> || std::is_same_v<P, Color> || std::is_same_v<P, Vec3>)
    return value;
  else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_pointer_t<P>>)
    return Ref<Object>(value);
  else
    return {};
}

template <typename... Args>
class ListenerList : public Event<Args...> {
 public:
  std::vector<PersistentCall> persistentCalls;

  void invoke(Args... args) const {
    OperationArgument dynamic;
    if constexpr (sizeof...(Args) == 1) ((dynamic = toOperationArgument(args)), ...);
    for (const PersistentCall& call : persistentCalls) invokePersistentCall(call, dynamic);
    Event<Args...>::invoke(args...);
  }
  void operator()(Args... args) const { invoke(args...); }

  // Content order of persistent calls plus run-time listeners.
  size_t listenerCount() const { return persistentCalls.size() + Event<Args...>::size(); }
};

// Reads and writes the persistent calls; copying remaps their targets and
// drops run-time listeners, which belong to the original's code.
struct PersistentCallCodec {
  static void read(const Json& j, std::vector<PersistentCall>& calls, ReadContext& ctx);
  static Json write(const std::vector<PersistentCall>& calls, WriteContext& ctx);
  static void copy(const std::vector<PersistentCall>& src, std::vector<PersistentCall>& dst, CloneContext& ctx);
};

template <typename... Args>
struct FieldCodec<ListenerList<Args...>> {
  static void read(const Json& j, ListenerList<Args...>& v, ReadContext& ctx) {
    PersistentCallCodec::read(j, v.persistentCalls, ctx);
  }
  static Json write(const ListenerList<Args...>& v, WriteContext& ctx) {
    return PersistentCallCodec::write(v.persistentCalls, ctx);
  }
  static void copy(const ListenerList<Args...>& src, ListenerList<Args...>& dst, CloneContext& ctx) {
    PersistentCallCodec::copy(src.persistentCalls, dst.persistentCalls, ctx);
  }
};

}  // namespace engine
