#pragma once
// One linked GLSL program. A stage that does not compile, or a program that
// does not link, is a logged error naming the program and the driver's
// reason; the program is then not valid and its user draws with a fallback.
#include <string>
#include <unordered_map>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  unsigned id() const { return id_; }
  const std::string& name() const { return name_; }
  // The uniform's location (-1 when the program has none of that name).
  // Looked up once per name: callers pass string literals.
  int uniform(const char* uniformName);

 private:
  std::string name_;
  unsigned id_ = 0;
  std::unordered_map<const char*, int> uniforms_;
};

}  // namespace engine
