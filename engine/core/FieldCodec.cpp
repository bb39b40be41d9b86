/*
 * Holds the non-template parts of field reading: the shared type error, the rotation codec and the
 * walk over a record's fields. readRecordFields runs the readers that RecordBuilder made and puts
 * the key in front of a FieldError, so nested records build up a path to the bad value.
 */
#include "engine/core/FieldCodec.h"

#include "engine/math/Rotation.h"

namespace engine {

std::string jsonTypeName(const Json& j) { return j.type_name(); }

void throwFieldType(const Json& j, const char* expected) {
  throw FieldError(std::string("expected ") + expected + ", found " + jsonTypeName(j) + " " + describeJson(j));
}

void FieldCodec<Quat>::read(const Json& j, Quat& v, ReadContext&) {
  auto number = [&](size_t i) {
    if (!j[i].is_number()) throwFieldType(j, "Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    return j[i].get<float>();
  };
  if (j.is_array() && j.size() == 3) {
    v = math::fromEuler(Vec3(number(0), number(1), number(2)));
  } else if (j.is_array() && j.size() == 4) {
    // The json order is x, y, z, w but the constructor takes w first: [0, 0, 0, 2] gives w = 2 and
    // normalises to the identity.
    v = glm::normalize(Quat(number(3), number(0), number(1), number(2)));
  } else {
    throwFieldType(j, "Euler angles [x, y, z] or a quaternion [x, y, z, w]");
  }
}

Json FieldCodec<Quat>::write(const Quat& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }

void readRecordFields(const std::vector<RecordField>& fields, const Json& j, void* self, ReadContext& ctx) {
  if (!j.is_object()) throwFieldType(j, "an object of fields");
  // The walk follows the json keys, so a field the json leaves out keeps its current value.
  for (auto& [key, value] : j.items()) {
    const RecordField* field = nullptr;
    for (auto& f : fields)
      if (f.name == key) field = &f;
    if (!field) throw FieldError("unknown field \"" + key + "\"");
    try {
      field->read(value, self, ctx);
    } catch (const FieldError& e) {
      throw FieldError(key + ": " + e.what());
    }
  }
}

}  // namespace engine
