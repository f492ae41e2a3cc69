/*
 * Changes one policy in the view's existing settings object, leaving its other settings as they
 * are.
 */
#include "drawing.h"

namespace shell {

void draw_without_compositing(WebKitWebView* view) {
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

}  // namespace shell
