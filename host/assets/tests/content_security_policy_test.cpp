/*
 * Runs with_hash_sources over a table of policies and compares the whole resulting string. As the
 * match is exact, a case also pins the order of directives, the spacing and the letter case of
 * names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/content_security_policy.h"

namespace {

using assets::HashKind;
using assets::HashSource;

constexpr HashSource kScripts[] = {{HashKind::Script, "'sha256-a'"},
                                   {HashKind::Script, "'sha256-b'"}};
// One hash of each kind, to show that each lands only in the directives of its own kind.
constexpr HashSource kMixed[] = {{HashKind::Script, "'sha256-a'"}, {HashKind::Style, "'sha256-s'"}};

// `sources` is a view, so the hashes it refers to live in the arrays above.
struct Case {
  const char* name;
  const char* policy;
  std::span<const HashSource> sources;
  const char* sent;
};

// A derived directive is expected at the end of the policy. With default-src 'none' there are no
// sources to carry over, so script-src holds the hash alone.
const Case kCases[] = {
    {"joins the script-src", "default-src 'self'; script-src 'self'", kScripts,
     "default-src 'self'; script-src 'self' 'sha256-a' 'sha256-b'"},
    // A script-src of its own would otherwise drop the default-src's sources for scripts.
    {"adds a script-src from the default-src", "default-src 'self' data:; img-src data:", kScripts,
     "default-src 'self' data:; img-src data:; script-src 'self' data: 'sha256-a' 'sha256-b'"},
    {"leaves a policy that restricts no scripts alone", "img-src 'self'; frame-ancestors 'none'",
     kScripts, "img-src 'self'; frame-ancestors 'none'"},
    {"replaces a lone 'none'", "script-src 'none'", kScripts, "script-src 'sha256-a' 'sha256-b'"},
    {"extends only the first of a repeated directive", "script-src 'self'; script-src 'none'",
     kScripts, "script-src 'self' 'sha256-a' 'sha256-b'; script-src 'none'"},
    {"reads names without case and tidies whitespace", " ; Script-Src\t'self'  ;; ", kScripts,
     "Script-Src 'self' 'sha256-a' 'sha256-b'"},
    {"also extends script-src-elem, which governs script elements",
     "default-src 'self'; script-src-elem 'self'", kScripts,
     "default-src 'self'; script-src-elem 'self' 'sha256-a' 'sha256-b'; "
     "script-src 'self' 'sha256-a' 'sha256-b'"},
    {"puts style hashes into style-src", "default-src 'none'; style-src 'self'", kMixed,
     "default-src 'none'; style-src 'self' 'sha256-s'; script-src 'sha256-a'"},
    {"adds nothing without hashes", "default-src 'self'", {}, "default-src 'self'"},
};

TEST(ContentSecurityPolicy, HashSourcesJoinTheDirectivesThatGovernScripts) {
  for (const Case& c : kCases) {
    // EXPECT_EQ lets the loop go on after a mismatch, and the name tells which row failed.
    EXPECT_EQ(assets::with_hash_sources(c.policy, c.sources), c.sent) << c.name;
  }
}

}  // namespace
