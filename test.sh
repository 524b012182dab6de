#!/usr/bin/env bash
# Builds the game and runs its tests. With --all, also checks the formatting and runs the
# tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
zorv_install_missing

all=false
[ "${1:-}" = "--all" ] && all=true

jobs=$(nproc)

run_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
    ctest --preset "$1"
}

if $all; then
    echo "Checking the formatting"
    git ls-files -co --exclude-standard '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror
fi

run_preset release
if $all; then
    run_preset sanitize
fi
