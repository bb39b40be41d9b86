/*
 * Turns an exception that escaped a guarded call into one log line, or lets it travel on while a
 * Rethrow object is alive. handleCurrentException makes that choice from a shared atomic counter,
 * while logCurrentException goes straight to the log. Both work on the exception being handled, so
 * they need an enclosing catch block. The line names the caller by its type and its path through
 * the scene hierarchy.
 */
#include "engine/core/CallGuard.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::atomic<int>& rethrowDepth() {
  static std::atomic<int> depth{0};
  return depth;
}

// A type's name as written in code, without its namespaces.
std::string shortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the pointer must release it with free.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Qualifiers inside template arguments stay: only the outer name is cut.
  const size_t templateStart = name.find('<');
  // Searching backwards from the first '<' turns a::Box<b::Item> into Box<b::Item>. Without a '<'
  // the start is npos and the whole name is searched.
  const size_t cut = name.rfind("::", templateStart);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

std::string objectPath(const SceneObject& object) {
  std::string path = object.name();
  for (const SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

std::string typeName(const Object& object) {
  const TypeInfo* type = TypeRegistry::instance().find(object);
  return type ? type->name : shortTypeName(typeid(object));
}

// "<exception type> in <caller>: <message>" for the exception being handled.
std::string describeCurrentException(const Object* caller) {
  const std::type_info* type = abi::__cxa_current_exception_type();
  std::string text = (type ? shortTypeName(*type) : std::string("unknown exception")) + " in " +
                     CallGuard::describe(caller);
  try {
    // Rethrown only to get a typed reference: a std::exception adds its message, anything else
    // leaves the text as it is.
    throw;
  } catch (const std::exception& e) {
    text += std::string(": ") + e.what();
  } catch (...) {
  }
  return text;
}

}  // namespace

CallGuard::Rethrow::Rethrow() { ++rethrowDepth(); }
CallGuard::Rethrow::~Rethrow() { --rethrowDepth(); }

bool CallGuard::rethrows() { return rethrowDepth() > 0; }

void CallGuard::handleCurrentException(const Object* caller) {
  if (rethrows()) throw;
  logCurrentException(caller);
}

void CallGuard::logCurrentException(const Object* caller, std::string_view lead) {
  Log::exception(std::string(lead) + describeCurrentException(caller));
}

std::string CallGuard::describe(const Object* caller) {
  if (!caller) return "a callback";
  if (const auto* object = dynamic_cast<const SceneObject*>(caller)) return objectPath(*object);
  if (const auto* component = dynamic_cast<const Component*>(caller))
    return typeName(*component) + " on " + objectPath(component->object());
  return typeName(*caller);
}

}  // namespace engine
