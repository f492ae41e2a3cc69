#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "testing/scratch.h"

namespace vintrel::testing {

// Puts a directory first on PATH for the life of the object, so that `whoami` is whatever the
// test writes there; the old PATH comes back afterwards.
class FakeWhoami {
 public:
  FakeWhoami() : old_path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", (dir_.path().string() + ":" + old_path_).c_str(), 1);
  }
  FakeWhoami(const FakeWhoami&) = delete;
  FakeWhoami& operator=(const FakeWhoami&) = delete;
  ~FakeWhoami() { setenv("PATH", old_path_.c_str(), 1); }

  // `whoami` becomes a shell script with this body.
  void script(std::string_view body) const {
    const auto file = dir_.path() / "whoami";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
  // Only this directory is searched, and it holds no `whoami` until `script` is called.
  void only_this_directory() const { setenv("PATH", dir_.path().c_str(), 1); }

 private:
  ::testing::ScratchDir dir_;
  std::string old_path_;
};

}  // namespace vintrel::testing
