#pragma once
// A World with a scene, a captured log, and a fresh content folder in a
// temporary directory that each test writes its files into.
#include <string>

#include "engine/content/ContentLibrary.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace engine::testing {

class ContentFixture : public WorldTest {
 protected:
  // Writes `text` to content/<relativeFile> (folders made as needed).
  void write(const std::string& relativeFile, const std::string& text) { content_.write(relativeFile, text); }
  // content/<relativeFile> as the loader names it in messages.
  std::string file(const std::string& relativeFile) const;

  ContentLibrary& library() { return world.system<ContentLibrary>(); }

 private:
  TempContentFolder content_;
};

}  // namespace engine::testing
