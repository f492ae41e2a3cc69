/*
 * Marks the build as one that no WebKitWebDriver drives.
 */
#include "flavour.h"

namespace shell::flavour {

const bool kAutomation = false;

}  // namespace shell::flavour
