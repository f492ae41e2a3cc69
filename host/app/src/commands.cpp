#include "app/commands.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vintrel {

Commands::Commands(std::chrono::milliseconds user_limit) : users_(user_limit) {}

void Commands::dispatch(bridge::CommandCall call) {
  using namespace std::string_view_literals;
  if (call.name() != "user"sv && users_.idle()) {
    std::move(call).refuse_unknown();  // nothing waits that the refusal could overtake
    return;
  }
  // The call is held until its reply: dropped unanswered, it refuses itself. Replies keep the
  // order of the calls, so a refusal waits for the lookups asked before it.
  auto held = std::make_shared<bridge::CommandCall>(std::move(call));
  if (held->name() != "user"sv) {
    users_.after([held] { std::move(*held).refuse_unknown(); });
    return;
  }
  users_.lookup([call = std::move(held)](UserResult result) {
    if (result) {
      std::move(*call).answer(std::move(result).value());
    } else {
      std::move(*call).refuse("failed to execute process: " + result.error().describe());
    }
  });
}

bridge::CommandHandler command_handler() {
  return [commands = std::make_shared<Commands>()](bridge::CommandCall call) {
    commands->dispatch(std::move(call));
  };
}

}  // namespace vintrel
