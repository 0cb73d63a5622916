/*
 * Makes an empty temporary folder whose name tells apart processes, tests and repeated calls
 * within one test.
 */
#include "tests/support/fresh_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace testsupport {

std::filesystem::path freshFolder(std::string_view prefix) {
  static std::atomic<int> serial{0};
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "pardelume-" + std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                     std::to_string(serial++) + "-" +
                     (test ? std::string(test->test_suite_name()) + "." + test->name() : "run");
  // Parameterised tests have slashes in their names, which would otherwise nest folders.
  for (char& c : name)
    if (c == '/') c = '_';
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  // Clears what an earlier process with the same id may have left.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace testsupport
