#include "flavour.h"

namespace shell::flavour {

const bool kAutomation = true;

}  // namespace shell::flavour
