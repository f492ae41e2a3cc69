// A development build shows the page from the development server, with the inspector.

#include "flavour.h"

namespace shell::flavour {

const bool kDeveloperTools = true;

std::string page_base(GUri* dev) {
  std::string origin = std::string(g_uri_get_scheme(dev)) + "://" + g_uri_get_host(dev);
  if (g_uri_get_port(dev) > 0) origin += ":" + std::to_string(g_uri_get_port(dev));
  return origin;
}

// The development server serves the page at its own address, not under a file name.
std::string start_address(const AppConfig& config) {
  return config.build.dev_url;
}

}  // namespace shell::flavour
