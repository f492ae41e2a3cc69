/*
 * Turns raw bytes into printable text for a log. for_log walks the input while escape_next gives
 * each character as itself or as an escape and reports how many input bytes it used, which is at
 * least one, so the walk moves on. Escapes are built in a buffer that for_log owns and copies from
 * before the next call reuses it.
 */
#include "base/log_text.h"

#include <array>
#include <cstdio>

#include <glib.h>

namespace base {
namespace {

bool prints(gunichar c) {
  const GUnicodeType type = g_unichar_type(c);
  return g_unichar_isprint(c) && type != G_UNICODE_LINE_SEPARATOR &&
         type != G_UNICODE_PARAGRAPH_SEPARATOR;
}

// How the character at the start of `rest` is written, and how many bytes it takes up.
std::string_view escape_next(std::string_view rest, std::array<char, 16>& buffer,
                             std::size_t& taken) {
  const auto byte = static_cast<unsigned char>(rest.front());
  taken = 1;
  if (byte >= 0x20 && byte < 0x7F) return byte == '\\' ? "\\\\" : rest.substr(0, 1);
  switch (byte) {
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    default:
      break;
  }
  if (byte >= 0x80) {
    const gunichar c = g_utf8_get_char_validated(rest.data(), static_cast<gssize>(rest.size()));
    // GLib gives -1 for an invalid sequence and -2 for one cut short by the end; both fall through
    // to a one-byte escape.
    if (c != static_cast<gunichar>(-1) && c != static_cast<gunichar>(-2)) {
      taken = static_cast<std::size_t>(g_utf8_skip[byte]);
      if (prints(c)) return rest.substr(0, taken);
      const int n = std::snprintf(buffer.data(), buffer.size(), "\\u{%X}", c);
      return {buffer.data(), static_cast<std::size_t>(n)};
    }
  }
  const int n = std::snprintf(buffer.data(), buffer.size(), "\\x%02X", byte);
  return {buffer.data(), static_cast<std::size_t>(n)};
}

}  // namespace

std::string for_log(std::string_view text, std::size_t limit) {
  std::string out;
  std::array<char, 16> buffer{};
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t taken = 1;
    const std::string_view piece = escape_next(text.substr(pos), buffer, taken);
    // The limit counts escaped bytes, and a piece that does not fit is left out whole, so no
    // escape or character is split; the notice comes on top of the limit.
    if (out.size() + piece.size() > limit) {
      return out + "\u2026(cut from " + std::to_string(text.size()) + " bytes)";
    }
    out += piece;
    pos += taken;
  }
  return out;
}

}  // namespace base
