#include "bridge/call_message.h"

#include <cmath>

#include "bridge/json_text.h"

namespace bridge {
namespace {

using nlohmann::json;

constexpr double kTwoTo64 = 18446744073709551616.0;

base::Error field_error(std::string_view field, std::string_view expected) {
  return {"invalid call message: `" + std::string(field) + "` must be " + std::string(expected)};
}

}  // namespace

std::optional<std::uint64_t> callback_id(const json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= 0) return static_cast<std::uint64_t>(n);
    return std::nullopt;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (d >= 0 && d < kTwoTo64 && std::trunc(d) == d) return static_cast<std::uint64_t>(d);
  }
  return std::nullopt;
}

base::Result<CallMessage> parse_call_message(std::string_view text) {
  auto parsed = parse_json(text);
  if (!parsed) return base::Error{"invalid call message: " + parsed.error().message};
  json root = std::move(parsed).value();
  if (!root.is_object()) return base::Error{"invalid call message: not a JSON object"};

  CallMessage message;
  const auto cmd = root.find("cmd");
  if (cmd == root.end() || !cmd->is_string()) return field_error("cmd", "a string");
  message.cmd = cmd->get<std::string>();

  for (const auto& [field, target] :
       {std::pair{"callback", &message.callback}, std::pair{"error", &message.error}}) {
    const auto found = root.find(field);
    const auto id = found == root.end() ? std::nullopt : callback_id(*found);
    if (!id) return field_error(field, "a non-negative integer of at most 64 bits");
    *target = *id;
  }

  if (const auto module = root.find(kModuleField); module != root.end()) {
    if (!module->is_string()) return field_error(kModuleField, "a string");
    message.module = module->get<std::string>();
  }

  for (auto& [key, value] : root.items()) {
    if (key != "cmd" && key != "callback" && key != "error" && key != kModuleField) {
      message.args[key] = std::move(value);
    }
  }
  return message;
}

}  // namespace bridge
