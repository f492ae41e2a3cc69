#pragma once

#include "bridge/command_call.h"

namespace vintrel {

// The application's command handler: answers "user" with the login name and refuses every
// other name. It replies to the call before it returns.
void dispatch_command(bridge::CommandCall call);

}  // namespace vintrel
