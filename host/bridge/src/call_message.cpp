#include "bridge/call_message.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "bridge/json_text.h"

namespace bridge {
namespace {

using nlohmann::json;

// 2^64 is exact as a double, whereas the largest 64-bit integer would round up to it; hence the
// bound is tested with `<`.
constexpr double kTwoTo64 = 18446744073709551616.0;
constexpr std::string_view kInvalid = "invalid call message: ";

std::string field_error(std::string_view field, std::string_view expected) {
  return std::string(kInvalid) + "`" + std::string(field) + "` must be " + std::string(expected);
}

// Reads the top-level "callback" and "error" fields as the parser meets them, building nothing
// and keeping no more than the nesting depth, so it gets as far as the text is well-formed
// however deep it goes. The last of a repeated field counts, as it does in the parsed object.
class IdReader final : public json::json_sax_t {
 public:
  // One id alone is not enough: without both the result is empty.
  std::optional<CallIds> ids() const {
    if (!callback_ || !error_) return std::nullopt;
    return CallIds{*callback_, *error_};
  }

  bool null() override { return value(json()); }
  bool boolean(bool v) override { return value(json(v)); }
  bool number_integer(number_integer_t v) override { return value(json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return value(json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return value(json(v)); }
  bool string(string_t&) override { return value(json()); }
  bool binary(binary_t&) override { return value(json()); }
  bool start_object(std::size_t) override { return open(); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  // Deeper keys are ignored, so a "callback" inside an argument object is not taken for the call's
  // own.
  bool key(string_t& k) override {
    if (depth_ == 1) key_ = k;
    return true;
  }
  // Returning false stops the parser, but the ids met so far stay:
  // `{"callback":1,"error":2,"cmd":` still gives 1 and 2.
  bool parse_error(std::size_t, const std::string&, const json::exception&) override {
    return false;
  }

 private:
  // Assigns even when `callback_id` finds no id, so a repeated field with a bad value clears the
  // good one before it.
  bool value(const json& v) {
    if (depth_ == 1 && (key_ == "callback" || key_ == "error")) {
      (key_ == "callback" ? callback_ : error_) = callback_id(v);
    }
    return true;
  }
  bool open() {
    // Must come before the depth grows, because `value` looks at the depth at which the object or
    // array itself stands.
    value(json());  // an object or array in an id's place is no id
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }

  std::size_t depth_ = 0;
  std::string key_;
  std::optional<std::uint64_t> callback_;
  std::optional<std::uint64_t> error_;
};

// Surrogates are repaired as in `parse_json`; otherwise a lone one ahead of the ids would stop the
// reader early. The parser's result is ignored on purpose, since a failed read may already have
// found both ids.
std::optional<CallIds> readable_ids(std::string_view text) {
  const std::optional<std::string> repaired = with_surrogates_repaired(text);
  if (repaired) text = *repaired;
  IdReader reader;
  json::sax_parse(text, &reader);
  return reader.ids();
}

// Reads `text` when it is a plain call exactly as the page's bridge writes one,
// {"cmd":"NAME","callback":N,"error":N} with a name of printable ASCII needing no escape, in one
// pass and without a JSON tree. Anything else, even the same message written another way, is
// left to the parser, so both read every text they accept alike.
std::optional<CallMessage> read_plain_call(std::string_view text) {
  const auto take = [&text](std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
  };
  const auto id = [&text]() -> std::optional<std::uint64_t> {
    // JSON allows no leading zero; from_chars refuses what does not fit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    if (text.front() == '0' && text.size() > 1 && text[1] >= '0' && text[1] <= '9')
      return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc{}) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
  };
  if (!take(R"({"cmd":")")) return std::nullopt;
  const auto name_end = std::find_if(text.begin(), text.end(), [](char c) {
    return c == '"' || c == '\\' || c < 0x20 || c > 0x7e;
  });
  if (name_end == text.end() || *name_end != '"') return std::nullopt;
  CallMessage message;
  message.cmd.assign(text.begin(), name_end);
  text.remove_prefix(static_cast<std::size_t>(name_end - text.begin()) + 1);
  if (!take(R"(,"callback":)")) return std::nullopt;
  const auto callback = id();
  if (!callback || !take(R"(,"error":)")) return std::nullopt;
  const auto error = id();
  if (!error || text != "}") return std::nullopt;
  message.callback = *callback;
  message.error = *error;
  return message;
}

}  // namespace

// Whole numbers count however they are written: 5 and 5.0 give 5, while 5.5, -1 and 2^64 give
// nothing.
std::optional<std::uint64_t> callback_id(const json& value) {
  // Tested first because nlohmann counts unsigned values as integers too, and one above the signed
  // range would come out negative below.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= 0) return static_cast<std::uint64_t>(n);
    return std::nullopt;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // The range is checked before the cast, as converting a double outside the target's range is
    // undefined behaviour.
    if (d >= 0 && d < kTwoTo64 && std::trunc(d) == d) return static_cast<std::uint64_t>(d);
  }
  return std::nullopt;
}

base::Result<CallMessage, InvalidCall> parse_call_message(std::string_view text) {
  if (text.size() > kLargestCallMessage) {
    // The page's own calls write their ids first.
    constexpr std::size_t kHead = 4096;
    return InvalidCall{
        std::string(kInvalid) + "larger than " + std::to_string(kLargestCallMessage >> 20) + " MiB",
        readable_ids(text.substr(0, kHead))};
  }
  // Only a refusal reads the text a second time, for the ids it can still find.
  const auto invalid = [text](std::string why) {
    return InvalidCall{std::move(why), readable_ids(text)};
  };
  if (auto plain = read_plain_call(text)) return std::move(*plain);
  auto parsed = parse_json(text);
  if (!parsed) return invalid(std::string(kInvalid) + parsed.error().message);
  json root = std::move(parsed).value();
  if (!root.is_object()) return InvalidCall{std::string(kInvalid) + "not a JSON object", {}};

  CallMessage message;
  for (const auto& [field, target] :
       {std::pair{"callback", &message.callback}, std::pair{"error", &message.error}}) {
    const auto found = root.find(field);
    const auto id = found == root.end() ? std::nullopt : callback_id(*found);
    if (!id)
      return InvalidCall{field_error(field, "a non-negative integer of at most 64 bits"), {}};
    *target = *id;
  }
  const CallIds ids{message.callback, message.error};

  const auto cmd = root.find("cmd");
  if (cmd == root.end() || !cmd->is_string())
    return InvalidCall{field_error("cmd", "a string"), ids};
  message.cmd = cmd->get<std::string>();

  if (const auto module = root.find(kModuleField); module != root.end()) {
    if (!module->is_string()) return InvalidCall{field_error(kModuleField, "a string"), ids};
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
