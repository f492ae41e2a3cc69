/*
 * Switches on the WebKitGTK sandbox for a context's web processes.
 */
#include "web_sandbox.h"

namespace shell {

void confine_web_processes(WebKitWebContext* context) {
  webkit_web_context_set_sandbox_enabled(context, TRUE);
}

}  // namespace shell
