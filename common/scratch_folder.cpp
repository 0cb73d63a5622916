/*
 * Creates a uniquely named folder on construction and deletes it on destruction, ignoring removal
 * errors.
 */
#include "common/scratch_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace common {

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "pardelume-check-XXXXXX";
  // mkdtemp fills in the X characters in place, so pattern names the real folder only afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace common
