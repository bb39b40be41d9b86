/*
 * Copies, fills and serializes a list of effect settings whose concrete kinds are known only at
 * run time. The type registry supplies a factory and field list for each kind, so a new effect
 * needs no change here once it is registered. Reading and copying both build a complete new list
 * first and move it into place last, so an exception midway leaves the destination as it was.
 */
#include "engine/render/EffectSettingsList.h"

#include <typeindex>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// The cast is unchecked, so `info` must describe an effect kind with a factory. kindOf() ensures
// that for content; a copy takes the kind from a settings object already held.
std::unique_ptr<PostProcessEffectSettings> make(const TypeInfo& info) {
  return std::unique_ptr<PostProcessEffectSettings>(static_cast<PostProcessEffectSettings*>(info.factory().release()));
}

// The registered kind an entry names by its "type".
const TypeInfo& kindOf(const Json& entry) {
  const auto type = entry.find("type");
  if (type == entry.end() || !type->is_string()) throw FieldError("an effect needs its \"type\"");
  const TypeInfo* info = TypeRegistry::instance().find(type->get<std::string>());
  const TypeInfo* base = TypeRegistry::instance().find(typeid(PostProcessEffectSettings));
  if (!info || !base || !info->isA(*base) || !info->factory)
    throw FieldError("\"" + type->get<std::string>() + "\" is not a post-processing effect");
  return *info;
}

}  // namespace

EffectSettingsList::EffectSettingsList(const EffectSettingsList& other) { *this = other; }

EffectSettingsList& EffectSettingsList::operator=(const EffectSettingsList& other) {
  if (&other == this) return *this;
  std::vector<std::unique_ptr<PostProcessEffectSettings>> copies;
  // One context serves the field copies of all the effects in the list.
  CloneContext ctx;
  for (const auto& settings : other.items_) {
    const TypeInfo& info = TypeRegistry::instance().get(*settings);
    auto copied = make(info);
    for (const FieldInfo* field : info.allFields()) field->copy(*settings, *copied, ctx);
    copies.push_back(std::move(copied));
  }
  items_ = std::move(copies);
  return *this;
}

bool EffectSettingsList::add(std::unique_ptr<PostProcessEffectSettings> settings) {
  if (!settings) return false;
  const PostProcessEffectSettings& added = *settings;
  for (const auto& existing : items_) {
    // typeid needs the dereferenced objects to see their run-time kinds; on pointers it would
    // compare the declared type. The match is exact, whereas find<T>() also accepts kinds derived
    // from T.
    const PostProcessEffectSettings& held = *existing;
    if (typeid(held) == typeid(added)) return false;
  }
  items_.push_back(std::move(settings));
  return true;
}

void FieldCodec<EffectSettingsList>::read(const Json& j, EffectSettingsList& v, ReadContext& ctx) {
  if (!j.is_array()) throwFieldType(j, "an array of effect settings");
  EffectSettingsList list;
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& entry = j[i];
    try {
      if (!entry.is_object()) throwFieldType(entry, "an effect {\"type\": ..., ...}");
      const TypeInfo& info = kindOf(entry);
      auto settings = make(info);
      // Fields the entry leaves out keep the values the factory gave them; an unknown name is an
      // error, so misspellings do not pass unnoticed.
      for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "type") continue;
        const FieldInfo* field = info.findField(it.key());
        if (!field) throw FieldError(info.name + " has no field \"" + it.key() + "\"");
        field->read(it.value(), *settings, ctx);
      }
      if (!list.add(std::move(settings))) throw FieldError("a second " + info.name + " in one profile");
    } catch (const FieldError& e) {
      // The index locates the failure: a third entry without a kind reports "[2]: an effect needs
      // its "type"".
      throw FieldError("[" + std::to_string(i) + "]: " + e.what());
    }
  }
  v = std::move(list);
}

Json FieldCodec<EffectSettingsList>::write(const EffectSettingsList& v, WriteContext& ctx) {
  Json out = Json::array();
  for (const auto& settings : v.items()) {
    const TypeInfo& info = TypeRegistry::instance().get(*settings);
    Json entry = Json::object();
    entry["type"] = info.name;
    // Every field is written, including those still at their defaults.
    for (const FieldInfo* field : info.allFields()) entry[field->name] = field->write(*settings, ctx);
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace engine
