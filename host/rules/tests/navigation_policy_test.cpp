#include "rules/navigation_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace rules {
namespace {

using enum NavigationKind;
using enum NavigationVerdict;

const NavigationPolicy kRelease({"vintrel://localhost"});
// A development build also keeps to the development server.
const NavigationPolicy kDevelopment({"vintrel://localhost", "http://127.0.0.1:3000"});

NavigationRequest nav(std::string_view target, NavigationKind kind, bool gestured = false,
                      bool redirect = false, bool new_window = false) {
  return {.target = target,
          .kind = kind,
          .gestured = gestured,
          .redirect = redirect,
          .new_window = new_window};
}

DocumentResponse doc(std::string_view address, bool top_document, std::string_view disposition = "",
                     bool can_show = true) {
  return {.address = address,
          .top_document = top_document,
          .disposition = disposition,
          .can_show = can_show};
}

struct NavigationCase {
  const char* what;
  NavigationRequest request;
  NavigationVerdict release;
  NavigationVerdict development;
};

TEST(NavigationPolicy, DecidesEachNavigationByAddressKindAndGesture) {
  const std::vector<NavigationCase> cases = {
      // The application's own pages, however the page gets there.
      {"start", nav("vintrel://localhost/index.html", Other), Allow, Allow},
      {"own link", nav("vintrel://localhost/404.html?x#y", Link, true), Allow, Allow},
      {"reload", nav("vintrel://localhost/index.html", Reload), Allow, Allow},
      {"history", nav("vintrel://localhost/", BackForward), Allow, Allow},
      {"own form", nav("vintrel://localhost/index.html", Form, true), Allow, Allow},
      {"the development server's page", nav("http://127.0.0.1:3000/", Link, true), OpenExternally,
       Allow},
      {"its reload", nav("http://127.0.0.1:3000/?a", Reload), Allow, Allow},
      // The person's click on a web link elsewhere opens the default browser.
      {"clicked https link", nav("https://example.com/a?b#c", Link, true), OpenExternally,
       OpenExternally},
      {"clicked http link", nav("http://example.com/", Link, true), OpenExternally, OpenExternally},
      {"clicked link into a new window", nav("https://example.com/", Link, true, false, true),
       OpenExternally, OpenExternally},
      {"clicked link to a lookalike", nav("http://127.0.0.1:30000/", Link, true), OpenExternally,
       OpenExternally},
      // Nothing but that click does: the top document is stopped at the answer (may_show),
      // frames go on as before.
      {"script", nav("https://example.com/", Other), Allow, Allow},
      {"script clicking a link", nav("https://example.com/", Link), Allow, Allow},
      {"clicked form", nav("https://example.com/", Form, true), Allow, Allow},
      {"redirect of a click", nav("https://example.com/", Link, true, true), Allow, Allow},
      {"history elsewhere", nav("https://example.com/", BackForward, true), Allow, Allow},
      {"page-made frame documents", nav("data:text/html,<p>x", Other), Allow, Allow},
      {"blob", nav("blob:vintrel://localhost/5b1c", Link), Allow, Allow},
      {"srcdoc", nav("about:srcdoc", Other), Allow, Allow},
      // One window only.
      {"window.open", nav("https://example.com/", Other, false, false, true), Refuse, Refuse},
      {"window.open on a click", nav("https://example.com/", Other, true, false, true), Refuse,
       Refuse},
      {"own page in a new window", nav("vintrel://localhost/404.html", Link, true, false, true),
       Refuse, Refuse},
      // Local files and every other scheme, clicked or not.
      {"file", nav("file:///etc/passwd", Other), Refuse, Refuse},
      {"clicked file link", nav("file:///home/ana/", Link, true), Refuse, Refuse},
      {"clicked mail link", nav("mailto:ana@example.com", Link, true), Refuse, Refuse},
      {"other scheme", nav("ftp://example.com/", Link, true), Refuse, Refuse},
      {"lookalike of the page origin", nav("vintrel://localhost.example.com/", Link, true), Refuse,
       Refuse},
      {"page origin with a port", nav("vintrel://localhost:80/", Other), Refuse, Refuse},
      {"blank", nav("about:blank", Other), Refuse, Refuse},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kRelease.decide(c.request), c.release) << c.what;
    EXPECT_EQ(kDevelopment.decide(c.request), c.development) << c.what;
  }
}

TEST(NavigationPolicy, ShowsInTheTopDocumentOnlyOwnPagesAndNeverDownloads) {
  struct ResponseCase {
    const char* what;
    DocumentResponse response;
    bool release;
    bool development;
  };
  const std::vector<ResponseCase> cases = {
      {"own page", doc("vintrel://localhost/index.html", true), true, true},
      {"development server", doc("http://127.0.0.1:3000/", true), false, true},
      {"remote page", doc("https://example.com/", true), false, false},
      {"redirected lookalike", doc("http://127.0.0.1:3000@example.com/", true), false, false},
      {"page-made document", doc("blob:vintrel://localhost/5b1c", true), false, false},
      {"remote page in a frame", doc("https://example.com/", false), true, true},
      {"inline", doc("https://example.com/", false, "inline; filename=a.sh"), true, true},
      {"attachment", doc("https://example.com/a.sh", false, "attachment; filename=a.sh"), false,
       false},
      {"own attachment", doc("vintrel://localhost/a", true, " Attachment "), false, false},
      {"not quite an attachment", doc("https://example.com/", false, "attachments"), true, true},
      {"a type the web view cannot show", doc("https://example.com/a", false, "", false), false,
       false},
      {"own page it cannot show", doc("vintrel://localhost/a.bin", true, "", false), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kRelease.may_show(c.response), c.release) << c.what;
    EXPECT_EQ(kDevelopment.may_show(c.response), c.development) << c.what;
  }
}

}  // namespace
}  // namespace rules
