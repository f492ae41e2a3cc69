#include "navigation_guard.h"

#include <memory>
#include <string>
#include <utility>

#include <gtk/gtk.h>

#include "base/signal.h"
#include "release.h"

namespace shell {
namespace {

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

// What the view's handlers share: the policy, and the last of the application's pages that the
// top document showed, to go back to.
struct Guard {
  NavigationPolicy policy;
  std::string last_own_page;
};

gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, const Guard* guard) {
  const NavigationPolicy& policy = guard->policy;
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
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, Guard* guard) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const char* uri = webkit_web_view_get_uri(view);
  if (guard->policy.may_stay(uri ? uri : "")) {
    guard->last_own_page = uri;
  } else if (!guard->last_own_page.empty()) {
    webkit_web_view_load_uri(view, guard->last_own_page.c_str());
  }
}

// A load elsewhere that fails (refused at its answer, or a site that cannot be reached or
// trusted) leaves the page as it was, instead of the web view's error page in its place.
gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, char* uri, GError*, const Guard* guard) {
  return guard->policy.is_own(uri ? uri : "") ? FALSE : TRUE;
}

// No page of the application asks for a password: no dialog ever shows over it.
gboolean on_authenticate(WebKitWebView*, WebKitAuthenticationRequest* request, gpointer) {
  webkit_authentication_request_cancel(request);
  return TRUE;
}

// Whatever still becomes a download (a link with the download attribute, say) stops here,
// before the web view has chosen a file to write.
void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  webkit_download_cancel(download);
}

constexpr char kDownloadsGuarded[] = "vintrel-downloads-guarded";

}  // namespace

void guard_navigation(WebKitWebView* view, rules::NavigationPolicy policy) {
  // The view keeps the guard for as long as its signals can run.
  auto owned = std::make_unique<Guard>(Guard{std::move(policy), {}});
  Guard* guard = owned.get();
  g_object_set_data_full(G_OBJECT(view), "vintrel-navigation-guard", owned.release(),
                         [](gpointer p) { std::unique_ptr<Guard>(static_cast<Guard*>(p)); });
  const Guard* reader = guard;
  base::connect(view, "decide-policy", on_decide_policy, reader);
  base::connect(view, "load-changed", on_load_changed, guard);
  base::connect(view, "load-failed", on_load_failed, reader);
  base::connect(view, "authenticate", on_authenticate, nullptr);

  // Guard the context the view uses, once.
  WebKitWebContext* context = webkit_web_view_get_context(view);
  if (g_object_get_data(G_OBJECT(context), kDownloadsGuarded) == nullptr) {
    g_object_set_data(G_OBJECT(context), kDownloadsGuarded, GINT_TO_POINTER(1));
    base::connect(context, "download-started", on_download_started, nullptr);
  }
}

}  // namespace shell
