#!/usr/bin/env bash
# Prints the time the package's files are dated with (SOURCE_DATE_EPOCH): the one given in the
# environment, else the last commit's, else, in a tree without its history, the date of the
# newest changelog entry.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  echo "$SOURCE_DATE_EPOCH"
elif ! git log -1 --format=%ct 2>/dev/null; then
  date -d "$(sed -n 's/^ -- .*>  //p' packaging/changelog | head -n1)" +%s
fi
