/*
 * Moves a web view's zoom along a fixed ascending table, reading the present level back from the
 * view on each call instead of keeping it here.
 */
#include "zoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace shell {
namespace {

constexpr std::array kLevels{0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

std::size_t nearest(double level) {
  const auto closer = [level](double a, double b) {
    return std::abs(a - level) < std::abs(b - level);
  };
  return static_cast<std::size_t>(std::min_element(kLevels.begin(), kLevels.end(), closer) -
                                  kLevels.begin());
}

}  // namespace

void zoom_by(WebKitWebView* view, int steps) {
  if (steps == 0) {
    webkit_web_view_set_zoom_level(view, 1.0);
    return;
  }
  // Signed, so that steps below the first entry clamp too: from 1.2 the nearest is 1.25, index 6,
  // and one step up gives 1.5.
  const auto at = static_cast<int>(nearest(webkit_web_view_get_zoom_level(view))) + steps;
  const auto last = static_cast<int>(kLevels.size()) - 1;
  webkit_web_view_set_zoom_level(view, kLevels[static_cast<std::size_t>(std::clamp(at, 0, last))]);
}

}  // namespace shell
