/*
 * Joins the temporary content folder and a relative path into one string.
 */
#include "tests/engine/content/ContentFixture.h"

namespace engine::testing {

std::string ContentFixture::file(const std::string& relativeFile) const {
  return (content_.path / relativeFile).string();
}

}  // namespace engine::testing
