#pragma once
// A fresh temporary folder for one test, removed with everything in it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine::testing {

class ServiceTestFolder {
 public:
  ServiceTestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vandoly-services-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~ServiceTestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ServiceTestFolder(const ServiceTestFolder&) = delete;
  ServiceTestFolder& operator=(const ServiceTestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `text` to `name` inside the folder (creating subfolders) and returns its path.
  std::filesystem::path write(const std::string& name, const std::string& text) const {
    std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
