/*
 * Converts between reference strings and their parts, and looks up the local part in an object
 * tree. `parse` splits off the prefix and resource path and leaves the text after "#" to
 * `parseLocal`, which separates the object names from an optional component part. `findIn` then
 * walks those names down from a root and, if a type was given, picks among the components of the
 * object it reaches. Loading the file behind a resource path is left to the caller.
 */
#include "engine/content/ReferenceText.h"

#include <cctype>

#include "engine/core/FieldContext.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

bool isTypeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Splits "Type" or "Type[n]"; false when `text` is neither.
bool parseComponentPart(std::string_view text, std::string& type, int& index) {
  // For "Collider[1]" the name is "Collider" and the rest "1]", which gives index 1. Without a
  // bracket `substr` takes the whole text and the index is 0.
  size_t bracket = text.find('[');
  std::string_view name = text.substr(0, bracket);
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
  for (char c : name)
    if (!isTypeChar(c)) return false;
  index = 0;
  if (bracket != std::string_view::npos) {
    std::string_view digits = text.substr(bracket + 1);
    // Two characters are the least that can hold a digit and the closing bracket, so "Collider["
    // and "Collider[]" are refused.
    if (digits.size() < 2 || digits.back() != ']') return false;
    digits.remove_suffix(1);
    // Six digits at most, so the value is no more than 999999 and `stoi` cannot overflow.
    if (digits.size() > 6) return false;
    for (char c : digits)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    index = std::stoi(std::string(digits));
  }
  type = std::string(name);
  return true;
}

// "A/B:Type[1]" after the "#".
void parseLocal(std::string_view text, ReferenceText& out) {
  // Only the last colon can start a component part, and only if a valid type follows. "Door:2"
  // therefore stays a plain object name, while "A:B:C" is the object "A:B" with type "C".
  size_t colon = text.rfind(':');
  if (colon != std::string_view::npos &&
      parseComponentPart(text.substr(colon + 1), out.componentType, out.componentIndex))
    text = text.substr(0, colon);
  out.names.clear();
  // No names means the root itself, as in "#" or "#:Collider".
  if (text.empty()) return;
  size_t start = 0;
  while (true) {
    size_t slash = text.find('/', start);
    std::string_view name = text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Catches a leading, trailing or doubled slash, such as "A//B".
    if (name.empty()) throw FieldError("reference has an empty object name");
    out.names.emplace_back(name);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
}

}  // namespace

ReferenceText ReferenceText::parse(std::string_view text) {
  ReferenceText out;
  auto quoted = [&] { return "\"" + std::string(text) + "\""; };
  if (text.starts_with("#")) {
    parseLocal(text.substr(1), out);
  } else if (text.starts_with("res:")) {
    out.kind = Kind::Template;
    std::string_view rest = text.substr(4);
    size_t hash = rest.find('#');
    out.resourcePath = std::string(rest.substr(0, hash));
    // "res:Path#" counts as naming an object, but with no names it still leads to the root.
    out.namesObject = hash != std::string_view::npos;
    if (out.namesObject) parseLocal(rest.substr(hash + 1), out);
  } else if (text.starts_with("asset:")) {
    out.kind = Kind::Asset;
    out.resourcePath = std::string(text.substr(6));
    out.namesObject = false;
  } else {
    throw FieldError("reference " + quoted() + " is not \"#path\", \"res:path\" or \"asset:path\"");
  }
  if (out.kind != Kind::Local && out.resourcePath.empty()) throw FieldError("reference " + quoted() + " has no path");
  return out;
}

std::string ReferenceText::toString() const {
  std::string out;
  if (kind == Kind::Template) out = "res:" + resourcePath;
  if (kind == Kind::Asset) return "asset:" + resourcePath;
  if (!namesObject) return out;
  out += "#";
  for (size_t i = 0; i < names.size(); ++i) out += (i ? "/" : "") + names[i];
  if (!componentType.empty()) {
    out += ":" + componentType;
    // Index 0 is left out, so "#A:Collider[0]" is written back as "#A:Collider".
    if (componentIndex > 0) out += "[" + std::to_string(componentIndex) + "]";
  }
  return out;
}

Object* ReferenceText::findIn(const std::vector<SceneObject*>& roots, bool singleRoot) const {
  SceneObject* at = nullptr;
  size_t first = 0;
  if (singleRoot) {
    at = roots.empty() ? nullptr : roots.front();
  } else {
    if (names.empty()) throw FieldError("\"#\" alone names nothing in a scene file: name a root object");
    for (SceneObject* r : roots)
      if (r->name() == names[0]) {
        at = r;
        break;
      }
    if (!at) throw FieldError("no root object named \"" + names[0] + "\"");
    // In a scene file the first name has already chosen the root, so the walk begins with the
    // second.
    first = 1;
  }
  for (size_t i = first; i < names.size() && at; ++i) {
    SceneObject* next = nullptr;
    for (auto& child : at->children())
      if (child->name() == names[i]) {
        // The first child of that name wins; later siblings with the same name cannot be reached
        // by path.
        next = child.get();
        break;
      }
    if (!next) throw FieldError("no object \"" + names[i] + "\" under \"" + at->name() + "\"");
    at = next;
  }
  if (!at) throw FieldError("the file has no objects");
  if (componentType.empty()) return at;
  const TypeInfo* wanted = TypeRegistry::instance().find(componentType);
  if (!wanted) throw FieldError("unknown component type \"" + componentType + "\"");
  int seen = 0;
  for (auto& c : at->components()) {
    const TypeInfo* t = TypeRegistry::instance().find(*c);
    // `seen` advances only on components that are of the wanted type or derived from it. For index
    // 1 the first match compares 0 and moves on, and the second compares 1 and is returned.
    if (t && t->isA(*wanted) && seen++ == componentIndex) return c.get();
  }
  throw FieldError("object \"" + at->name() + "\" has no " +
                   (componentIndex > 0 ? "component " + componentType + "[" + std::to_string(componentIndex) + "]"
                                       : "component " + componentType));
}

}  // namespace engine
