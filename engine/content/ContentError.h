#pragma once
// A content file that cannot be loaded. One message names the file, the
// object path inside it and the field, then says what is wrong:
//
//   content/Levels/Level01.json, object "Level01/Door", field "Door.openAngle":
//   expected a number, found string "wide"
//
// Syntax errors name the line and column instead of an object.
#include <stdexcept>
#include <string>

namespace engine {

struct ContentErrorPlace {
  explicit ContentErrorPlace(std::string file = {}, std::string objectPath = {}, std::string field = {})
      : file(std::move(file)), objectPath(std::move(objectPath)), field(std::move(field)) {}

  std::string file;        // as found on disk, e.g. "content/Levels/Level01.json"
  std::string objectPath;  // names from the file's root, "Level01/Door"; empty for the file as a whole
  std::string field;       // "Door.openAngle", "transform.position", "layer"...; may be empty
  int line = 0;            // syntax errors only; 1-based
  int column = 0;
};

class ContentError : public std::runtime_error {
 public:
  ContentError(ContentErrorPlace place, const std::string& detail);

  const ContentErrorPlace& place() const { return place_; }
  const std::string& detail() const { return detail_; }

 private:
  static std::string format(const ContentErrorPlace& place, const std::string& detail);
  ContentErrorPlace place_;
  std::string detail_;
};

}  // namespace engine
