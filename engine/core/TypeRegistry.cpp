/*
 * Holds one description per registered type, found either by name or by C++ type, and answers
 * questions about fields, operations and ancestry. Inheritance is not copied into a type: look-ups
 * climb from the type through baseInfo, which asks the registry again at each step. The find calls
 * return null for an unknown type, while the get calls throw.
 */
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

#include "engine/core/MathCodecs.h"

namespace engine {

// A Vec3 becomes an opaque colour with alpha 1. Text that does not parse as hex ends in the same
// FieldError as an unsupported argument type.
Color colorArgument(const OperationArgument& arg, const char* operation) {
  if (auto* c = std::get_if<Color>(&arg)) return *c;
  if (auto* v = std::get_if<Vec3>(&arg)) return Color(v->x, v->y, v->z, 1.0f);
  Color parsed;
  if (auto* text = std::get_if<std::string>(&arg); text && colorFromHex(*text, parsed)) return parsed;
  throw FieldError(std::string("operation ") + operation + " takes a colour argument");
}

TypeRegistry& TypeRegistry::instance() {
  // Built on the first call, so registration during static initialisation does not depend on the
  // order of source files.
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::add(TypeInfo info) {
  if (byName_.count(info.name))
    throw std::logic_error("Type \"" + info.name + "\" is registered twice");
  // Each TypeInfo has its own allocation, so the pointers in both maps and the returned reference
  // survive growth of types_.
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  TypeInfo* stored = types_.back().get();
  byName_[stored->name] = stored;
  byType_[stored->type] = stored;
  return *stored;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::get(std::string_view name) const {
  if (const TypeInfo* t = find(name)) return *t;
  throw std::runtime_error("Unknown type \"" + std::string(name) + "\"");
}

const TypeInfo& TypeRegistry::get(const Object& object) const {
  if (const TypeInfo* t = find(object)) return *t;
  throw std::runtime_error(std::string("Type ") + typeid(object).name() + " is not registered");
}

std::unique_ptr<Component> TypeInfo::makeComponent() const {
  if (!factory) return nullptr;
  std::unique_ptr<Object> made = factory();
  auto* component = dynamic_cast<Component*>(made.get());
  if (!component) return nullptr;
  // Released only after the cast succeeds; until then `made` still owns the object and destroys it
  // when it is not a Component.
  made.release();
  return std::unique_ptr<Component>(component);
}

const TypeInfo* TypeInfo::baseInfo() const { return base ? TypeRegistry::instance().find(*base) : nullptr; }

// Base fields come first: a base with a, b and a type with c give a, b, c. The list is built once
// and points into `fields`, so fields and the base type must be registered before the first call.
const std::vector<const FieldInfo*>& TypeInfo::allFields() const {
  if (!allFieldsBuilt_) {
    allFields_.clear();
    if (const TypeInfo* b = baseInfo()) allFields_ = b->allFields();
    for (auto& f : fields) allFields_.push_back(&f);
    allFieldsBuilt_ = true;
  }
  return allFields_;
}

// Searches the type before its bases, so a field hides a base field of the same name, although
// allFields lists both.
const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
  for (const TypeInfo* t = this; t; t = t->baseInfo())
    for (auto& f : t->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view operationName) const {
  for (const TypeInfo* t = this; t; t = t->baseInfo())
    for (auto& op : t->operations)
      if (op.name == operationName) return &op;
  return nullptr;
}

// Compares addresses, which works for descriptions held by the registry, and a type counts as
// being itself.
bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->baseInfo())
    if (t == &other) return true;
  return false;
}

}  // namespace engine
