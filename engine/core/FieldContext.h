#pragma once
// The three contexts a field value passes through: read from content, written
// back to content, and copied when a template is instantiated.
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {

class Object;
class SceneObject;

// A field value that does not fit its field. The content loader adds the file
// and the object path; the message says what was expected.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // Resolves a reference text (see engine/README.md, "References") to the
  // object it names; throws FieldError when it names nothing.
  virtual Object* resolve(const std::string& reference) = 0;
};

class WriteContext {
 public:
  virtual ~WriteContext() = default;
  // The reference text that names `target` from the file being written.
  virtual std::string referenceTo(const Object* target) = 0;
};

// Maps each object of the source tree to its copy, so references that point
// inside the copied tree are moved to the copy and others stay as they are.
class CloneContext {
 public:
  void map(const Object* source, Object* copy) { copies_[source] = copy; }
  Object* copyOf(const Object* source) const {
    auto it = copies_.find(source);
    return it == copies_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
