#pragma once
// A World with a scene, a captured log, and a fresh content folder in a
// temporary directory that each test writes its files into.
#include <filesystem>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "tests/support/WorldTest.h"

namespace engine::testing {

class ContentFixture : public WorldTest {
 protected:
  ContentFixture();
  ~ContentFixture() override;

  // Writes `text` to content/<relativeFile> (folders made as needed).
  void write(const std::string& relativeFile, const std::string& text);
  // content/<relativeFile> as the loader names it in messages.
  std::string file(const std::string& relativeFile) const;

  ContentLibrary& library() { return world.system<ContentLibrary>(); }

  std::filesystem::path folder;

 private:
  std::filesystem::path previousRoot_;
};

}  // namespace engine::testing
