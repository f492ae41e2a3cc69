#include "app/dispatch_command.h"

#include <string>
#include <string_view>

#include "app/user.h"

namespace vintrel {

void dispatch_command(bridge::CommandCall call) {
  using namespace std::string_view_literals;
  if (call.name() != "user"sv) {
    std::move(call).refuse_unknown();
    return;
  }
  auto result = user();
  if (result) {
    std::move(call).answer(std::move(result).value());
  } else {
    std::move(call).refuse("failed to execute process: " + result.error().describe());
  }
}

}  // namespace vintrel
