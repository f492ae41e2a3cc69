#pragma once

#include "app/user.h"
#include "bridge/command_call.h"

namespace vintrel {

// The application's commands: "user" is answered with the login name, once `whoami` has run
// (see UserLookup), and every other name is refused. Replies keep the order of the calls.
class Commands {
 public:
  explicit Commands(std::chrono::milliseconds user_limit = UserLookup::kLimit);
  void dispatch(bridge::CommandCall call);

 private:
  UserLookup users_;
};

// A handler for the shell that owns its Commands; the last copy to go takes them along, and a
// `whoami` still running is killed.
bridge::CommandHandler command_handler();

}  // namespace vintrel
