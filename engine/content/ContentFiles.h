#pragma once
// Where content lives and how a resource path names a file. Content is a
// folder (default "content", relative to the working directory; the app's
// --content sets it). A resource path is a relative path of names without
// extension: "Levels/Level01" names content/Levels/Level01.json.
//
// Other modules read their own kinds of resource file through here too
// (textures as .png bytes, audio clip descriptions as .json).
//
// A resource path is refused (names nothing) unless it is plain: no leading
// "/", no empty, "." or ".." segment, no backslash. Content can therefore
// never reach a file outside the content folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

class ContentFiles {
 public:
  static const std::filesystem::path& root();
  static void setRoot(std::filesystem::path root);

  static bool isPlainPath(std::string_view resourcePath);
  // The name of the file `root/resourcePath + extension`, for messages and
  // readers; nothing is checked.
  static std::string fileName(std::string_view resourcePath, std::string_view extension);
  // The file `root/resourcePath + extension` ("." included, e.g. ".json") when
  // it exists and the path is plain.
  static std::optional<std::filesystem::path> find(std::string_view resourcePath, std::string_view extension);

  static std::optional<std::vector<unsigned char>> readBytes(std::string_view resourcePath,
                                                             std::string_view extension);
  // The parsed .json file; none when there is no such file; throws
  // ContentError naming line and column as `parse` does.
  static std::optional<Json> readJson(std::string_view resourcePath);

  // Parses JSON text; a syntax error or a number beyond double range throws
  // ContentError for `file` with the line and column. Any depth parses; the
  // readers bound what they walk.
  static Json parse(std::string_view text, const std::string& file);
};

}  // namespace engine
