// Entry of every test program. Natively CTest runs each test case as its own
// process, several at once, in one folder: each process therefore works in a
// scratch folder of its own, so that the files tests write never collide.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#define kybe_getpid _getpid
#else
#include <unistd.h>
#define kybe_getpid getpid
#endif

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path home = fs::current_path(ec);
  fs::path scratch = home / ("scratch-" + std::to_string(kybe_getpid()));
  bool moved = fs::create_directory(scratch, ec) && (fs::current_path(scratch, ec), !ec);
  int rc = RUN_ALL_TESTS();
  if (moved) {
    fs::current_path(home, ec);
    fs::remove_all(scratch, ec);
  }
  return rc;
}
