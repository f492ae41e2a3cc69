// Holds the web view to the navigation policy: refuses what it refuses before any request is
// made, hands the person's clicks on web links elsewhere to the default browser, returns a top
// document that reaches a frame's kind of document to the application's page, and cancels every
// demand for a password before it is shown. Also what follows a finished load: the heap's trim.

#include <malloc.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include "base/signal.h"
#include "page_origin.h"
#include "release.h"
#include "window.h"

namespace shell {
namespace {

constexpr guint kTrimSettleMs = 2000;

using rules::DocumentResponse;
using rules::NavigationKind;
using rules::NavigationPolicy;
using rules::NavigationRequest;
using rules::NavigationVerdict;

NavigationKind kind_of(WebKitNavigationType type) {
  switch (type) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED:
      return NavigationKind::Link;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED:
      return NavigationKind::Form;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD:
      return NavigationKind::BackForward;
    case WEBKIT_NAVIGATION_TYPE_RELOAD:
      return NavigationKind::Reload;
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED:
      return NavigationKind::FormResubmit;
    case WEBKIT_NAVIGATION_TYPE_OTHER:
      break;
  }
  return NavigationKind::Other;
}

// The person's default browser (GIO's handler for the address, through the desktop portal
// where there is one) opens the address; the window learns nothing of how that goes.
void open_externally(WebKitWebView* view, const char* address) {
  auto context =
      adopt(gdk_display_get_app_launch_context(gtk_widget_get_display(GTK_WIDGET(view))));
  g_app_info_launch_default_for_uri_async(address, G_APP_LAUNCH_CONTEXT(context.get()), nullptr,
                                          nullptr, nullptr);
}

gboolean decide_navigation(WebKitWebView* view, WebKitNavigationPolicyDecision* decision,
                           bool new_window, const NavigationPolicy& policy) {
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(decision);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const NavigationRequest request{
      .target = uri ? uri : "",
      .kind = kind_of(webkit_navigation_action_get_navigation_type(action)),
      .gestured = webkit_navigation_action_is_user_gesture(action) != FALSE,
      // The web view reports a button only for a real press, none for a script's click.
      .pressed = webkit_navigation_action_get_mouse_button(action) != 0,
      .redirect = webkit_navigation_action_is_redirect(action) != FALSE,
      .new_window = new_window,
  };
  switch (policy.decide(request)) {
    case NavigationVerdict::Allow:
      return FALSE;  // the web view's own handling goes on
    case NavigationVerdict::OpenExternally:
      open_externally(view, uri);
      break;
    case NavigationVerdict::Refuse:
      break;
  }
  webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
  return TRUE;
}

gboolean decide_response(WebKitResponsePolicyDecision* decision, const NavigationPolicy& policy) {
  WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
  const char* uri = webkit_uri_response_get_uri(response);
  SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
  const char* disposition =
      headers ? soup_message_headers_get_one(headers, "Content-Disposition") : nullptr;
  const DocumentResponse document{
      .address = uri ? uri : "",
      .top_document =
          webkit_response_policy_decision_is_main_frame_main_resource(decision) != FALSE,
      .disposition = disposition ? disposition : "",
      .can_show = webkit_response_policy_decision_is_mime_type_supported(decision) != FALSE,
  };
  if (policy.may_show(document)) return FALSE;
  webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
  return TRUE;
}

}  // namespace

gboolean Window::on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type, Window* self) {
  const NavigationPolicy& policy = *self->policy_;
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      return decide_navigation(view, WEBKIT_NAVIGATION_POLICY_DECISION(decision),
                               type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION, policy);
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      return decide_response(WEBKIT_RESPONSE_POLICY_DECISION(decision), policy);
  }
  return FALSE;
}

// The navigation policy cannot tell the top document from a frame, so a document only frames
// may show (about:srcdoc, say) could still become the top one. It is caught as it commits, and
// the top document returns to the application's page it was on before.
void Window::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, Window* self) {
  if (event == WEBKIT_LOAD_FINISHED) return self->trim_heap_later();
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const char* uri = webkit_web_view_get_uri(view);
  if (self->policy_->may_stay(uri ? uri : "")) {
    self->last_own_page_ = uri;
  } else if (!self->last_own_page_.empty()) {
    webkit_web_view_load_uri(view, self->last_own_page_.c_str());
  }
}

// A load elsewhere that fails (refused at its answer, or a site that cannot be reached or
// trusted) leaves the page as it was, instead of the web view's error page in its place.
gboolean Window::on_load_failed(WebKitWebView*, WebKitLoadEvent, char* uri, GError*, Window* self) {
  return self->policy_->is_own(uri ? uri : "") ? FALSE : TRUE;
}

namespace {

// No page of the application asks for a password: no dialog ever shows over it.
gboolean on_authenticate(WebKitWebView*, WebKitAuthenticationRequest* request, gpointer) {
  webkit_authentication_request_cancel(request);
  return TRUE;
}

}  // namespace

void Window::guard_navigation(std::string_view page_base) {
  std::vector<std::string> origins{std::string(kPageOrigin)};
  if (page_base != kPageOrigin) origins.emplace_back(page_base);
  policy_.emplace(std::move(origins));
  base::connect(view_.get(), "decide-policy", on_decide_policy, this);
  base::connect(view_.get(), "load-changed", on_load_changed, this);
  base::connect(view_.get(), "load-failed", on_load_failed, this);
  base::connect(view_.get(), "authenticate", on_authenticate, nullptr);
}

// Two seconds after the view's last page load has finished, hands the heap memory that is free
// again back to the system (malloc_trim). A load frees most of what it used (decoded assets,
// the old page's state), and glibc keeps such memory for later by default: in a process that
// then mostly waits, that is memory the system counts against the app for nothing. Two seconds,
// so that the first frames after the load (here up to a second to draw) have freed theirs too.
// Reloads in quick succession trim once, after the last.
void Window::trim_heap_later() {
  if (trim_source_ != 0) g_source_remove(trim_source_);
  trim_source_ = g_timeout_add_full(
      G_PRIORITY_LOW, kTrimSettleMs,
      [](gpointer data) {
        static_cast<Window*>(data)->trim_source_ = 0;
        malloc_trim(0);
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
}

}  // namespace shell
