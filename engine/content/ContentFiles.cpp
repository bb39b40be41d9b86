#include "engine/content/ContentFiles.h"

#include <fstream>
#include <iterator>

#include "engine/content/ContentError.h"

namespace engine {

namespace {

std::filesystem::path& rootFolder() {
  static std::filesystem::path folder = "content";
  return folder;
}

// Line and column (1-based) of a byte offset.
std::pair<int, int> lineAndColumn(std::string_view text, size_t offset) {
  int line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// The parser's message without its own "[json.exception...] parse error at
// line L, column C: " prefix.
std::string syntaxDetail(const std::string& what) {
  size_t column = what.find("column ");
  size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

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
  file += std::string(extension);
  return file.string();
}

std::optional<std::filesystem::path> ContentFiles::find(std::string_view resourcePath, std::string_view extension) {
  if (!isPlainPath(resourcePath)) return std::nullopt;
  std::filesystem::path file = fileName(resourcePath, extension);
  std::error_code ec;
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
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    ContentErrorPlace place;
    place.file = file;
    // The parser reports the byte after the offending one.
    std::tie(place.line, place.column) = lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
    throw ContentError(place, syntaxDetail(e.what()));
  }
}

}  // namespace engine
