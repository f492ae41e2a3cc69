/*
 * Adds hash sources to a Content-Security-Policy string. The policy is split at semicolons into
 * directives, the ones that govern scripts and styles are extended or derived from default-src,
 * and the list is joined again with "; ". A kind that has no hashes, or that the policy does not
 * restrict, leaves the directives as they were.
 */
#include "assets/content_security_policy.h"

#include <algorithm>
#include <array>
#include <vector>

namespace assets {
namespace {

constexpr std::string_view kWhitespace = " \t\n\f\r";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// `name` views the caller's policy or a constant of kTargets, not `text`, so it stays valid when
// `text` is replaced or the vector moves its elements.
struct Directive {
  std::string_view name;
  std::string text;  // the whole directive, name and sources

  std::string_view sources() const { return trimmed(std::string_view(text).substr(name.size())); }
};

std::vector<Directive> directives(std::string_view policy) {
  std::vector<Directive> list;
  while (!policy.empty()) {
    const auto end = policy.find(';');
    const std::string_view text = trimmed(policy.substr(0, end));
    policy = end == std::string_view::npos ? std::string_view() : policy.substr(end + 1);
    if (text.empty()) continue;
    list.push_back({text.substr(0, text.find_first_of(kWhitespace)), std::string(text)});
  }
  return list;
}

// The first match wins, so a repeated directive is extended once. The pointer holds only until the
// list grows.
Directive* find(std::vector<Directive>& list, std::string_view name) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&](const Directive& d) { return same_name(d.name, name); });
  return found == list.end() ? nullptr : &*found;
}

// `directive` with the hashes after its sources; a lone 'none' is dropped.
std::string extended(std::string_view name, std::string_view sources, std::string_view hashes) {
  std::string text(name);
  if (!same_name(sources, "'none'") && !sources.empty()) {
    text += ' ';
    text += sources;
  }
  // Each hash brings its own leading space, so no separator is added here.
  text += hashes;
  return text;
}

struct Target {
  HashKind kind;
  std::string_view directive;          // falls back to default-src
  std::string_view element_directive;  // governs elements only, where the policy has it
};

constexpr std::array kTargets{
    Target{HashKind::Script, "script-src", "script-src-elem"},
    Target{HashKind::Style, "style-src", "style-src-elem"},
};

}  // namespace

std::string with_hash_sources(std::string_view policy, std::span<const HashSource> sources) {
  std::vector<Directive> list = directives(policy);
  for (const Target& target : kTargets) {
    std::string hashes;
    for (const HashSource& source : sources) {
      if (source.kind != target.kind) continue;
      hashes += ' ';
      hashes += source.source;
    }
    // Going on without hashes would turn "script-src 'none'" into a bare "script-src".
    if (hashes.empty()) continue;

    if (Directive* own = find(list, target.directive)) {
      own->text = extended(own->name, own->sources(), hashes);
    } else if (const Directive* fallback = find(list, "default-src")) {
      // A script-src replaces default-src for scripts, so it has to repeat those sources. The text
      // is complete before push_back can move the element behind `fallback`.
      list.push_back({target.directive, extended(target.directive, fallback->sources(), hashes)});
    }
    // Looked up after the push_back, which may have moved the elements.
    if (Directive* element = find(list, target.element_directive)) {
      element->text = extended(element->name, element->sources(), hashes);
    }
  }

  std::string text;
  for (const Directive& directive : list) {
    if (!text.empty()) text += "; ";
    text += directive.text;
  }
  return text;
}

}  // namespace assets
