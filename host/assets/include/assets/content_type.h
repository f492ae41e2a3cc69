#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace assets {

// The type the body's leading bytes show (web fonts, icons, HTML documents), or an empty view.
std::string_view sniff_content_type(std::span<const std::uint8_t> body) noexcept;

// The Content-Type of an answer: by content first (except for ".svg" names), then by the name's
// extension; "text/html" when neither tells.
std::string_view content_type(std::string_view name, std::span<const std::uint8_t> body) noexcept;

}  // namespace assets
