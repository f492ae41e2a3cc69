#pragma once

#include <string>
#include <vector>

namespace bridge {

// Switches of the built-in script functions that need one. Everything off means the page
// keeps only the application queries, the event functions and the notification queries. The
// shell has none of the switched functions, so it refuses to start with any switch on or any
// scope set.
struct AllowList {
  bool all = false;
  bool fs = false;
  std::vector<std::string> fs_scope;
  bool window = false;
  bool shell_execute = false;
  bool shell_sidecar = false;
  bool shell_open = false;
  std::vector<std::string> shell_scope;
  bool dialog = false;
  bool http = false;
  std::vector<std::string> http_scope;
  bool notification = false;
  bool global_shortcut = false;
  bool os = false;
  bool path = false;
  bool protocol_asset = false;
  std::vector<std::string> asset_scope;
  bool process = false;
  bool clipboard = false;
  bool app = false;
};

}  // namespace bridge
