#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace asset_gen {

// The text of every script element of an HTML document that has no `src`, in document order,
// as the browser hashes it for a Content-Security-Policy: the raw text up to `</script`, with
// line breaks normalised to line feeds as the HTML parser does. Elements that are not run
// (data blocks) are included; their hashes are never consulted.
std::vector<std::string> inline_scripts(std::string_view html);

}  // namespace asset_gen
