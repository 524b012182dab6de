#!/usr/bin/env bash
# Builds the game and its stand-in data and plays it: ./play.sh [switches]
# The game runs in run/, which outlives a rebuild, so the settings and saved games stay. The
# data files are linked there from the build, unless a file of the player's own stands in
# the place of one.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
zorv_install_missing

cmake --preset release >/dev/null
cmake --build --preset release --target zorv data

data="$PWD/build/release/data"
mkdir -p run
for name in VESPRIN.WAD VESPRIN.ZVL VESPRIN.ZVC REMOTE1.ZVS; do
    place="run/$name"
    [ -e "$data/$name" ] || continue
    if [ -e "$place" ] && [ ! -L "$place" ]; then
        continue
    fi
    ln -sfn "$data/$name" "$place"
done

cd run
exec ../build/release/bin/zorv "$@"
