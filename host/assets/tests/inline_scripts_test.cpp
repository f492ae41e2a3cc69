/*
 * Feeds HTML text to inline_scripts and compares the script bodies it returns, in document order.
 * Elements with a src attribute are left out, whatever the case of its name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_gen/inline_scripts.h"

namespace {

using Scripts = std::vector<std::string>;

// Character references stay as written, CR LF and a lone CR both become LF, and a script still
// open at the end of the text counts up to there.
TEST(InlineScripts, AreTheRawTextsOfScriptElementsWithoutSource) {
  const std::string html =
      "<!DOCTYPE html><html><head>"
      "<script src=\"/a.js\" async=\"\"></script>"
      "<SCRIPT>self.a = 1 < 2 && '</p>'</SCRIPT >"
      "<script data-x='a>b' type=module>import('/b.js')</script>"
      "<scripts>not a script</scripts>"
      "<script id=\"__DATA__\" type=\"application/json\">{\"k\":\"&amp;\"}</script>"
      "<script\nSRC=/c.js></script>"
      "</head><body><script>\r\nx();\ry();\n</script><script>last()";
  EXPECT_EQ(asset_gen::inline_scripts(html),
            (Scripts{"self.a = 1 < 2 && '</p>'", "import('/b.js')", "{\"k\":\"&amp;\"}",
                     "\nx();\ny();\n", "last()"}));
}

TEST(InlineScripts, StopAtATagThatNeverCloses) {
  EXPECT_EQ(asset_gen::inline_scripts("<script>a()</script><script type=\"x"), Scripts{"a()"});
  EXPECT_EQ(asset_gen::inline_scripts("<p>no scripts</p>"), Scripts{});
}

}  // namespace
