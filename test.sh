#!/usr/bin/env bash
# Builds the game and runs its tests. With --all, also checks the formatting, builds the game
# for 32-bit x86 and runs its tests through qemu-i386 (with the checks that each build plays
# the other's demos and loads its saved games), and runs the tests again under AddressSanitizer
# and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

all=false
[ "${1:-}" = "--all" ] && all=true
if $all; then
    zorv_install_missing "${zorv_i386_packages[@]}"
else
    zorv_install_missing
fi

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
    run_preset i386
    run_preset sanitize
fi
