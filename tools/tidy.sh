#!/usr/bin/env bash
# Runs clang-tidy 16 with .clang-tidy over the project's own sources, as the given preset (sanitize by default) compiles
# them, and fails on any finding. Build that preset first. TIDY_JOBS sets the parallel runs; a regex narrows the files:
#   tools/tidy.sh sanitize 'Classes/core/save/'
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
preset=${1:-sanitize}
files=${2:-}
database=build/$preset/compile_commands.json
[[ -f $database ]] || { printf 'There is no %s: build the %s preset first.\n' "$database" "$preset" >&2; exit 1; }

# Version 14 cannot compile libstdc++ 12's range adaptors, hence 16. clang cannot read g++'s precompiled headers, so
# the database for tidy leaves them out.
mkdir -p "build/$preset/tidy"
python3 - "$database" "build/$preset/tidy/compile_commands.json" <<'PY'
import json, re, sys
entries = [e for e in json.load(open(sys.argv[1])) if "/CMakeFiles/" not in e["file"]]
for e in entries:
    e["command"] = re.sub(r" -Winvalid-pch| -include \S+cmake_pch\.hxx", "", e["command"])
json.dump(entries, open(sys.argv[2], "w"), indent=1)
PY

ours="^$(pwd)/(Classes|platform|desktop|android|server|tools|tests|bench)/"
pattern=$ours
[[ -z $files ]] || pattern="^$(pwd)/$files"
findings=$(run-clang-tidy-16 -quiet -j "${TIDY_JOBS:-$(nproc)}" -p "build/$preset/tidy" -header-filter="$ours" \
    "$pattern" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' | grep -E '^/.*: (warning|error): ' | sort -u || true)
if [[ -n $findings ]]; then
    printf '%s\n' "$findings" >&2
    printf 'clang-tidy: %s findings\n' "$(wc -l <<<"$findings")" >&2
    exit 1
fi
