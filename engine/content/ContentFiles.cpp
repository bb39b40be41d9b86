/*
 * Maps resource paths to files under one process-wide root folder and reads them as bytes or JSON.
 * Both readers go through find, which refuses paths that are not plain before it touches the disk.
 * An absent file gives an empty optional, while malformed JSON throws a ContentError.
 */
#include "engine/content/ContentFiles.h"

#include <fstream>
#include <iterator>

#include "engine/content/ContentError.h"
#include "engine/core/JsonText.h"

namespace engine {

namespace {

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::filesystem::path& rootFolder() {
  static std::filesystem::path folder = "content";
  return folder;
}

// Empty only when the file cannot be opened; a file of zero bytes gives an empty vector.
std::optional<std::vector<unsigned char>> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

const std::filesystem::path& ContentFiles::root() { return rootFolder(); }

void ContentFiles::setRoot(std::filesystem::path root) { rootFolder() = std::move(root); }

bool ContentFiles::isPlainPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  // The bound includes path.size() so that a trailing slash yields one last empty segment: "a/" is
  // refused, just like "a//b".
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return path.find('\\') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

std::string ContentFiles::fileName(std::string_view resourcePath, std::string_view extension) {
  std::filesystem::path file = rootFolder() / std::string(resourcePath);
  // Appends the extension to the name as it stands, so "v1.2" becomes "v1.2.json".
  file += std::string(extension);
  return file.string();
}

std::optional<std::filesystem::path> ContentFiles::find(std::string_view resourcePath, std::string_view extension) {
  if (!isPlainPath(resourcePath)) return std::nullopt;
  std::filesystem::path file = fileName(resourcePath, extension);
  std::error_code ec;
  // With the error code, a failed file query counts as not found and does not throw.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

std::optional<std::vector<unsigned char>> ContentFiles::readBytes(std::string_view resourcePath,
                                                                  std::string_view extension) {
  auto file = find(resourcePath, extension);
  return file ? readFile(*file) : std::nullopt;
}

std::optional<Json> ContentFiles::readJson(std::string_view resourcePath) {
  auto file = find(resourcePath, ".json");
  auto bytes = file ? readFile(*file) : std::nullopt;
  if (!bytes) return std::nullopt;
  return parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), file->string());
}

Json ContentFiles::parse(std::string_view text, const std::string& file) {
  try {
    return parseJson(text);
  } catch (const JsonTextError& e) {
    ContentErrorPlace place;
    place.file = file;
    place.line = e.line;
    place.column = e.column;
    throw ContentError(place, e.detail);
  }
}

}  // namespace engine
