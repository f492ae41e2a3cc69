/*
 * Checks that Version::parse splits a semantic version into its parts, that to_string puts them
 * back together, and that malformed text gives no value.
 */
#include "bridge/package.h"

#include <gtest/gtest.h>

namespace bridge {
namespace {

TEST(Version, ParsesSemanticVersions) {
  const auto v = Version::parse("1.22.333-rc.1.x-y+build.007");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->major, 1u);
  EXPECT_EQ(v->minor, 22u);
  EXPECT_EQ(v->patch, 333u);
  // The first hyphen starts the pre-release part and later ones belong to it, up to the plus sign.
  EXPECT_EQ(v->pre, "rc.1.x-y");
  EXPECT_EQ(v->build, "build.007");
  EXPECT_EQ(v->to_string(), "1.22.333-rc.1.x-y+build.007");
  EXPECT_EQ(Version::parse("0.1.0")->to_string(), "0.1.0");
  EXPECT_EQ(Version::parse("18446744073709551615.0.0")->major, 18446744073709551615u);
}

TEST(Version, RefusesMalformedText) {
  // Leading zeros are refused in numbers and in the numeric pre-release part `01`, though the
  // build part `007` above is accepted. The last text is one more than 64 bits can hold.
  for (const char* text :
       {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.02.3", "1.2.03", "a.b.c", "1.2.3-", "1.2.3+",
        "1.2.3-rc..1", "1.2.3-01", "1.2.3-rc_1", "1.2.3+b..c", " 1.2.3", "1.2.3 ", "-1.2.3",
        "1.-2.3", "18446744073709551616.0.0"}) {
    EXPECT_FALSE(Version::parse(text)) << text;
  }
}

}  // namespace
}  // namespace bridge
