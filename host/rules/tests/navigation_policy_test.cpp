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

// How a navigation came about, beyond its kind.
enum class Cause { Script, WithinGesture, Press, Redirect, NewWindow, PressedNewWindow };

NavigationRequest nav(std::string_view target, NavigationKind kind, Cause cause = Cause::Script) {
  using enum Cause;
  const bool pressed = cause == Press || cause == PressedNewWindow;
  return {.target = target,
          .kind = kind,
          .gestured = pressed || cause == WithinGesture,
          .pressed = pressed,
          .redirect = cause == Redirect,
          .new_window = cause == NewWindow || cause == PressedNewWindow};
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
  using enum Cause;
  const std::vector<NavigationCase> cases = {
      // The application's own pages, however the page gets there.
      {"start", nav("vintrel://localhost/index.html", Other), Allow, Allow},
      {"own link", nav("vintrel://localhost/404.html?x#y", Link, Press), Allow, Allow},
      {"own link a script clicks", nav("vintrel://localhost/404.html", Link, WithinGesture), Allow,
       Allow},
      {"reload", nav("vintrel://localhost/index.html", Reload), Allow, Allow},
      {"history", nav("vintrel://localhost/", BackForward), Allow, Allow},
      {"own form", nav("vintrel://localhost/index.html", Form, Press), Allow, Allow},
      {"the development server's page", nav("http://127.0.0.1:3000/", Link, Press), OpenExternally,
       Allow},
      {"its reload", nav("http://127.0.0.1:3000/?a", Reload), Refuse, Allow},
      {"its redirect to itself", nav("http://127.0.0.1:3000/b", Other, Redirect), Refuse, Allow},
      // The person's press on a web link elsewhere opens the default browser.
      {"clicked https link", nav("https://example.com/a?b#c", Link, Press), OpenExternally,
       OpenExternally},
      {"clicked http link", nav("http://example.com/", Link, Press), OpenExternally,
       OpenExternally},
      {"clicked link into a new window", nav("https://example.com/", Link, PressedNewWindow),
       OpenExternally, OpenExternally},
      {"clicked link to a lookalike", nav("http://127.0.0.1:30000/", Link, Press), OpenExternally,
       OpenExternally},
      // Nothing else elsewhere, in the top document or a frame: no request is made.
      {"script", nav("https://example.com/", Other), Refuse, Refuse},
      {"script clicking a link", nav("https://example.com/", Link), Refuse, Refuse},
      {"script clicking a link within the person's click",
       nav("https://example.com/", Link, WithinGesture), Refuse, Refuse},
      {"form", nav("https://example.com/", Form), Refuse, Refuse},
      {"clicked form", nav("https://example.com/", Form, Press), Refuse, Refuse},
      {"redirect", nav("https://example.com/", Link, Redirect), Refuse, Refuse},
      {"history elsewhere", nav("https://example.com/", BackForward, Press), Refuse, Refuse},
      {"reload elsewhere", nav("http://example.com/", Reload), Refuse, Refuse},
      // Documents the page makes itself, for frames.
      {"data", nav("data:text/html,<p>x", Other), Allow, Allow},
      {"blob", nav("blob:vintrel://localhost/5b1c", Link, WithinGesture), Allow, Allow},
      {"srcdoc", nav("about:srcdoc", Other), Allow, Allow},
      {"redirect to data", nav("data:text/html,<p>x", Other, Redirect), Refuse, Refuse},
      {"clicked data link", nav("data:text/html,<p>x", Link, Press), Allow, Allow},
      // One window only.
      {"window.open", nav("https://example.com/", Other, NewWindow), Refuse, Refuse},
      {"window.open on a click", nav("https://example.com/", Other, PressedNewWindow), Refuse,
       Refuse},
      {"own page in a new window", nav("vintrel://localhost/404.html", Link, PressedNewWindow),
       Refuse, Refuse},
      {"page-made document in a new window", nav("about:srcdoc", Other, NewWindow), Refuse, Refuse},
      // Local files and every other scheme, clicked or not.
      {"file", nav("file:///etc/passwd", Other), Refuse, Refuse},
      {"clicked file link", nav("file:///home/ana/", Link, Press), Refuse, Refuse},
      {"clicked mail link", nav("mailto:ana@example.com", Link, Press), Refuse, Refuse},
      {"other scheme", nav("ftp://example.com/", Link, Press), Refuse, Refuse},
      {"lookalike of the page origin", nav("vintrel://localhost.example.com/", Link, Press), Refuse,
       Refuse},
      {"page origin with a port", nav("vintrel://localhost:80/", Other), Refuse, Refuse},
      {"another host of the page scheme", nav("vintrel://evil/", Other), Refuse, Refuse},
      {"blank", nav("about:blank", Other), Refuse, Refuse},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kRelease.decide(c.request), c.release) << c.what;
    EXPECT_EQ(kDevelopment.decide(c.request), c.development) << c.what;
  }
}

TEST(NavigationPolicy, TheTopDocumentStaysOnlyOnOwnPages) {
  for (const std::string_view address :
       {"about:srcdoc", "about:blank", "data:text/html,x", "blob:vintrel://localhost/5b1c",
        "http://127.0.0.1:3000/", "vintrel://evil/", ""}) {
    EXPECT_FALSE(kRelease.may_stay(address)) << address;
  }
  EXPECT_TRUE(kRelease.may_stay("vintrel://localhost/404.html"));
  EXPECT_TRUE(kDevelopment.may_stay("http://127.0.0.1:3000/"));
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
