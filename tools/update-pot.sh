#!/usr/bin/env bash
# Collects the translatable messages into a template:
#   update-pot.sh UNTRANSLATED_DIR VERSION OUT.pot
# The shell's texts (_() and N_() in host/shell/src), the desktop entry's summary, generic name
# and keywords, and the metainfo's translatable elements, the last two from the untranslated
# entry and metainfo a build tree writes (its package/untranslated/ folder).
set -euo pipefail
untranslated=$(realpath "$1") version=$2 out=$(realpath -m "$3")
cd "$(dirname "$0")/.."

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
common=(--from-code=UTF-8 --package-name=vintrel "--package-version=$version"
        --msgid-bugs-address=vintrel@quorvex.com)
xgettext "${common[@]}" --language=C++ --keyword=_ --keyword=N_ --add-comments=TRANSLATORS: \
  --add-location=file -o "$tmp/shell.pot" host/shell/src/*.cpp
xgettext "${common[@]}" --language=Desktop -k -kComment -kGenericName -kKeywords --no-location \
  -o "$tmp/entry.pot" "$untranslated"/*.desktop
xgettext "${common[@]}" --no-location -o "$tmp/metainfo.pot" "$untranslated"/*.metainfo.xml
msgcat --use-first -o "$out" "$tmp/shell.pot" "$tmp/entry.pot" "$tmp/metainfo.pot"
