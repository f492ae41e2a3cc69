#include "rules/navigation_policy.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/origin.h"

namespace rules {
namespace {

bool is_web_address(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

// Documents a page makes itself, which need no request. Only frames can keep one: WebKit keeps
// data: addresses out of the top document, and a blob: or about:srcdoc document never comes
// from an own origin.
bool is_page_made(std::string_view address) {
  return address.starts_with("data:") || address.starts_with("blob:") || address == "about:srcdoc";
}

// As WebKit reads the header: its first token, in any case, is "attachment".
bool asks_to_be_saved(std::string_view disposition) {
  disposition = disposition.substr(0, disposition.find(';'));
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!disposition.empty() && space(disposition.front())) disposition.remove_prefix(1);
  while (!disposition.empty() && space(disposition.back())) disposition.remove_suffix(1);
  constexpr std::string_view kAttachment = "attachment";
  return std::ranges::equal(disposition, kAttachment, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace

NavigationPolicy::NavigationPolicy(std::vector<std::string> own_origins)
    : own_origins_(std::move(own_origins)) {}

bool NavigationPolicy::is_own(std::string_view address) const {
  return std::ranges::any_of(own_origins_, [&](const std::string& origin) {
    return base::is_under_origin(address, origin);
  });
}

NavigationVerdict NavigationPolicy::decide(const NavigationRequest& request) const {
  const std::string_view target = request.target;
  const bool own = is_own(target);
  // Only the person's own click on a link leaves the application, and only for the browser;
  // a script, a form or a redirect never gets there, nor a script's click within that click.
  if (!own && is_web_address(target) && request.kind == NavigationKind::Link && request.gestured &&
      request.pressed && !request.redirect) {
    return NavigationVerdict::OpenExternally;
  }
  // The application has one window: a page's request for another opens nothing.
  if (request.new_window) return NavigationVerdict::Refuse;
  if (own) return NavigationVerdict::Allow;
  // A page-made document needs no request, so no redirect ever rightly leads to one.
  if (is_page_made(target) && !request.redirect) return NavigationVerdict::Allow;
  return NavigationVerdict::Refuse;
}

bool NavigationPolicy::may_show(const DocumentResponse& response) const {
  // The application never downloads anything: what the web view would save is not loaded.
  if (asks_to_be_saved(response.disposition) || !response.can_show) return false;
  return !response.top_document || is_own(response.address);
}

}  // namespace rules
