#include "app/dispatch_command.h"

#include <string>
#include <string_view>
#include <variant>

#include "app/user.h"

namespace vintrel {

void dispatch_command(bridge::CommandCall call) {
  using namespace std::string_view_literals;
  if (call.name() != "user"sv) {
    std::move(call).refuse_unknown();
    return;
  }
  auto result = user();
  if (auto* name = std::get_if<std::string>(&result)) {
    std::move(call).answer(std::move(*name));
  } else {
    std::move(call).refuse("failed to execute process: " +
                           std::get<ProcessError>(result).describe());
  }
}

}  // namespace vintrel
