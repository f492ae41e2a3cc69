/*
 * Sets one variable at a time to a relative, absolute or empty value, runs the function, checks
 * whether the value survived, and then puts back what the process had before.
 */
#include "base/xdg_dirs.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace base {
namespace {

TEST(XdgDirs, RelativeValuesAreForgottenAndAbsoluteOnesKept) {
  struct Case {
    const char* name;
    const char* value;
    bool kept;
  };
  // "~/config" counts as relative, since a tilde is expanded by shells and not by the path check;
  // an empty value stays set.
  const Case cases[] = {
      {"XDG_DATA_HOME", "data", false},       {"XDG_CACHE_HOME", "./cache", false},
      {"XDG_CONFIG_HOME", "~/config", false}, {"XDG_DATA_HOME", "/home/ana/data", true},
      {"XDG_CACHE_HOME", "/", true},          {"XDG_CONFIG_HOME", "", true},
      {"XDG_RUNTIME_DIR", "rel/run", false},  {"XDG_RUNTIME_DIR", "/run/user/1000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    const char* old = g_getenv(c.name);
    // Copied, since g_setenv may invalidate the pointer g_getenv returned.
    const std::optional<std::string> before = old ? std::optional<std::string>(old) : std::nullopt;
    ASSERT_TRUE(g_setenv(c.name, c.value, TRUE));
    forget_relative_xdg_dirs();
    const char* now = g_getenv(c.name);
    if (c.kept) {
      ASSERT_NE(now, nullptr);
      EXPECT_STREQ(now, c.value);
    } else {
      EXPECT_EQ(now, nullptr);
    }
    if (before) {
      g_setenv(c.name, before->c_str(), TRUE);
    } else {
      g_unsetenv(c.name);
    }
  }
}

}  // namespace
}  // namespace base
