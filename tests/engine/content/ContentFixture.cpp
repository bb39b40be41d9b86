#include "tests/engine/content/ContentFixture.h"

#include <stdlib.h>

#include <fstream>

#include "engine/content/ContentFiles.h"

namespace engine::testing {

ContentFixture::ContentFixture() : previousRoot_(ContentFiles::root()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vandoly-content-XXXXXX").string();
  folder = mkdtemp(pattern.data());
  ContentFiles::setRoot(folder);
}

ContentFixture::~ContentFixture() {
  ContentFiles::setRoot(previousRoot_);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

void ContentFixture::write(const std::string& relativeFile, const std::string& text) {
  std::filesystem::path path = folder / relativeFile;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ContentFixture::file(const std::string& relativeFile) const { return (folder / relativeFile).string(); }

}  // namespace engine::testing
