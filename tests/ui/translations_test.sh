#!/usr/bin/env bash
# The English translation is complete and up to date: lupdate over today's sources changes
# nothing in the .ts file (no text added or gone), and lrelease finds every entry finished.
#   translations_test.sh LUPDATE LRELEASE TS_FILE SOURCE...
set -euo pipefail
lupdate=$1
lrelease=$2
ts=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$ts" "$scratch/carrier_en.ts"
"$lupdate" -silent -no-obsolete -locations none -source-language ja_JP -target-language en \
  -I "$(dirname "$ts")/../.." "$@" -ts "$scratch/carrier_en.ts"
if ! diff -u "$ts" "$scratch/carrier_en.ts"; then
  echo "FAIL: $ts is not up to date with the sources; run" >&2
  echo "  cmake --build build --target update_translations, then translate the new entries" >&2
  exit 1
fi
if grep -q 'type="unfinished"' "$ts"; then
  echo "FAIL: unfinished translations in $ts:" >&2
  grep -B2 'type="unfinished"' "$ts" >&2
  exit 1
fi
report=$("$lrelease" "$ts" -qm "$scratch/carrier_en.qm" 2>&1)
echo "$report"
if ! grep -Eq '\(([0-9]+) finished and 0 unfinished\)' <<<"$report" || grep -q 'Ignored' <<<"$report"; then
  echo "FAIL: lrelease reports untranslated texts" >&2
  exit 1
fi
