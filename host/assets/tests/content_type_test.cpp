#include "assets/content_type.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;

struct Case {
  std::string name;
  std::string body;
  std::string_view type;
};

TEST(ContentType, ContentFirstThenExtension) {
  const std::vector<Case> cases = {
      // Web fonts and icons by their leading bytes, whatever the name says.
      {"a.woff2", "wOF2\0\1\0\0rest"s, "application/font-woff"},
      {"a.js", "wOF2\0\1\0\0"s, "application/font-woff"},
      {"a.woff2", "wOF2OTTO"s, "text/html"},  // another flavour: unknown content and extension
      {"favicon.ico", "\0\0\1\0\4\0"s, "image/vnd.microsoft.icon"},
      {"favicon.ico", "\0\0\1"s, "text/html"},  // too short to be an icon
      {"a.txt", "\0\0\2\0"s, "text/plain"},     // a cursor, not an icon

      // HTML openings: leading whitespace, any case, then ">" or a space.
      {"a.txt", "<!DOCTYPE html><html>", "text/html"},
      {"a.txt", " \t\n\f\r<html>", "text/html"},
      {"a.txt", "<HtMl lang=\"en\">", "text/html"},
      {"a.txt", "<!-- note -->", "text/html"},
      {"a.txt", "<head>", "text/html"},
      {"a.txt", "<script>", "text/html"},
      {"a.txt", "<iframe src=x>", "text/html"},
      {"a.txt", "<h1>", "text/html"},
      {"a.txt", "<div>", "text/html"},
      {"a.txt", "<font>", "text/html"},
      {"a.txt", "<table>", "text/html"},
      {"a.txt", "<a href=x>", "text/html"},
      {"a.txt", "<style>", "text/html"},
      {"a.txt", "<title>", "text/html"},
      {"a.txt", "<b>", "text/html"},
      {"a.txt", "<body>", "text/html"},
      {"a.txt", "<br>", "text/html"},
      {"a.txt", "<p class=x>", "text/html"},
      {"a.txt", "<html", "text/plain"},     // no terminator
      {"a.txt", "<html\t>", "text/plain"},  // a tab does not end the tag name here
      {"a.txt", "<htmlx>", "text/plain"},
      {"a.txt", "<svg>", "text/plain"},
      {"a.txt", "\v<html>", "text/plain"},  // vertical tab is not leading whitespace
      {"a.txt", "x<html>", "text/plain"},

      // ".svg" names skip the content check.
      {"next.svg", "<!-- logo --><svg/>", "image/svg+xml"},
      {"next.svg", "\0\0\1\0"s, "image/svg+xml"},

      // The extension table, and text/html for everything else.
      {"_next/static/chunks/main.js", "(()=>{})()", "text/javascript"},
      {"a.css", "body{}", "text/css"},
      {"index.txt", "1:HL[]", "text/plain"},
      {"404.html", "plain", "text/html"},
      {"a.json", "{}", "text/html"},
      {"README", "hello", "text/html"},
      {"v1.2/README", "hello", "text/html"},
      {"a.js", "", "text/javascript"},
  };
  for (const Case& c : cases) {
    const std::span<const std::uint8_t> body(reinterpret_cast<const std::uint8_t*>(c.body.data()),
                                             c.body.size());
    EXPECT_EQ(assets::content_type(c.name, body), c.type) << c.name << " / " << c.body;
  }
}

}  // namespace
