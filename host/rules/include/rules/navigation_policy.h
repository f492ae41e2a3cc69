#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rules {

// How a navigation started, as the web view tells it.
enum class NavigationKind { Link, Form, BackForward, Reload, FormResubmit, Other };

// One navigation the web view asks about, in the top document or in a frame: the web view does
// not say which. It asks before any request is made.
struct NavigationRequest {
  std::string_view target;  // the address to go to
  NavigationKind kind = NavigationKind::Other;
  bool gestured = false;  // within the person's click or key, maybe by a script the event ran
  // The person's own press of a pointer button made it. A script's click, even one run by
  // that press, is no press of a button.
  bool pressed = false;
  bool redirect = false;    // a server's redirect of an earlier request
  bool new_window = false;  // it asks for a window of its own
};

enum class NavigationVerdict {
  Allow,
  OpenExternally,  // refused in the window, handed to the person's default browser instead
  Refuse,
};

// The answer to a request for a document, before the web view shows it.
struct DocumentResponse {
  std::string_view address;
  bool top_document = false;     // the main resource of the window's top document
  std::string_view disposition;  // its Content-Disposition header, empty when there is none
  bool can_show = true;          // of a type the web view can show
};

// Where the pages of the window may go: the top document and every frame load nothing but the
// application's own origins, so nothing elsewhere ever gets a request; a link that the person
// clicks to a web address elsewhere opens in the default browser. Frames may also show the
// documents a page makes itself (data:, blob:, about:srcdoc), which need no request; the top
// document is kept from those by the window's navigation guard (window_navigation.cpp). Nothing
// is ever downloaded.
class NavigationPolicy {
 public:
  explicit NavigationPolicy(std::vector<std::string> own_origins);

  NavigationVerdict decide(const NavigationRequest& request) const;
  // Whether the web view may show the document; otherwise the load is refused.
  bool may_show(const DocumentResponse& response) const;
  // Whether the top document may stay at `address` once the web view has committed to it.
  bool may_stay(std::string_view address) const { return is_own(address); }
  // Whether the address is under one of the application's own origins.
  bool is_own(std::string_view address) const;

 private:
  std::vector<std::string> own_origins_;
};

}  // namespace rules
