#!/usr/bin/env bash
# Checks the translations against the sources:
#   check-translations.sh UPDATE_POT UNTRANSLATED_DIR VERSION
# po/vintrel.pot lists exactly the messages the sources have now, and each catalogue of
# po/LINGUAS translates every one of them (none missing, none fuzzy), with the same format
# directives and one accelerator where the original has one.
set -euo pipefail
collect=("$@")
po=$(dirname "$0")/../po

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"${collect[@]}" "$tmp/current.pot"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
msgcmp --use-untranslated "$po/vintrel.pot" "$tmp/current.pot" 2>"$tmp/log" &&
  msgcmp --use-untranslated "$tmp/current.pot" "$po/vintrel.pot" 2>>"$tmp/log" ||
  fail "po/vintrel.pot is not the sources' messages (cmake --build BUILD --target pot): $(cat "$tmp/log")"
while read -r lang; do
  [[ -z $lang || $lang == \#* ]] && continue
  catalogue=$po/$lang.po
  [[ -f $catalogue ]] || { fail "no $catalogue"; continue; }
  msgcmp "$catalogue" "$tmp/current.pot" 2>"$tmp/log" ||
    fail "$lang.po does not translate every message: $(cat "$tmp/log")"
  msgfmt --check --check-accelerators=_ -o /dev/null "$catalogue" 2>"$tmp/log" ||
    fail "$lang.po: $(cat "$tmp/log")"
done <"$po/LINGUAS"

[[ $failures -eq 0 ]] || exit 1
echo "translations ok"
