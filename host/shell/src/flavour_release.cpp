// The page compiled into the executable; no way to load it from the network.

#include "flavour.h"
#include "page_origin.h"

namespace shell::flavour {

const bool kDeveloperTools = false;

std::string page_base(GUri*) {
  return std::string(kPageOrigin);
}

std::string start_address(const AppConfig&) {
  return {};
}

}  // namespace shell::flavour
