/*
 * Redirects the shared ContentFiles root to a newly made directory and puts the earlier root back
 * on destruction, so overlapping instances must be destroyed in reverse order of creation.
 */
#pragma once
// A fresh content folder in a temporary directory for one test: the content
// root while it lives, removed afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentFiles.h"

namespace engine::testing {

class TempContentFolder {
 public:
  TempContentFolder() : previousRoot_(ContentFiles::root()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vandoly-content-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so it needs a mutable buffer.
    path = mkdtemp(pattern.data());
    ContentFiles::setRoot(path);
  }
  ~TempContentFolder() {
    ContentFiles::setRoot(previousRoot_);
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempContentFolder(const TempContentFolder&) = delete;
  TempContentFolder& operator=(const TempContentFolder&) = delete;

  // Writes content/<relativeFile>, making folders as needed.
  void write(const std::string& relativeFile, const std::string& text) const {
    write(relativeFile, std::vector<unsigned char>(text.begin(), text.end()));
  }
  void write(const std::string& relativeFile, const std::vector<unsigned char>& bytes) const {
    const std::filesystem::path file = path / relativeFile;
    // For "a/b.txt" this creates path/a; folders that already exist are fine.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps bytes free of newline translation; an existing file is replaced.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path path;

 private:
  std::filesystem::path previousRoot_;
};

}  // namespace engine::testing
