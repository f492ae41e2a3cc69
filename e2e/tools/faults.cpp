// The application with one plugin more, "faults", whose commands fail the ways a plugin's code
// can: "throw" throws, "drop" returns without a reply. "echo" answers with its arguments.
// `vintrel-faults twice` adds the plugin twice, which the start refuses.
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app_config.h"
#include "app/start.h"

namespace {

class FaultsPlugin final : public bridge::Plugin {
 public:
  std::string_view name() const override { return "faults"; }
  base::Result<void> init(bridge::PluginHost&) override { return {}; }
  void handle(bridge::CommandCall call) override {
    if (call.name() == "throw") throw std::runtime_error("thrown by the faults plugin");
    if (call.name() == "drop") return;
    const nlohmann::json args = call.args();
    std::move(call).answer(args);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::unique_ptr<bridge::Plugin>> plugins;
  plugins.push_back(std::make_unique<FaultsPlugin>());
  if (argc == 2 && std::string_view(argv[1]) == "twice") {
    plugins.push_back(std::make_unique<FaultsPlugin>());
  }
  vintrel::start(vintrel::app_config(), std::move(plugins));
}
