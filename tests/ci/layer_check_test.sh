#!/usr/bin/env bash
# The layer check on a small tree with the game's CMakeLists.txt: it passes
# includes the links allow and fails each one they do not, naming the file.
#   tests/ci/layer_check_test.sh SOURCE_ROOT
set -euo pipefail
source_root=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp "$source_root/CMakeLists.txt" "$tree/"

put() {  # FILE INCLUDED-HEADER
  mkdir -p "$tree/$(dirname "$1")"
  printf '#include "%s"\n' "$2" >>"$tree/$1"
}
put engine/runtime.cpp engine/kind.h
put racers/obj_bola.cpp common/colours.h
put devices/obj_pista.cpp racers/obj_bola.h
put leagues/league_table.h devices/box_effects.h
put frontend/obj_credits.cpp race/obj_god.h
put app/game.cpp leagues/register.h
put tests/anything.cpp app/game.h
if ! "$source_root/.ci/check_layers" "$tree"; then
  echo "FAIL: the check refuses includes the layers allow" >&2
  exit 1
fi

fails() {  # FILE INCLUDED-HEADER: the check must refuse this include, naming FILE
  put "$1" "$2"
  if out=$("$source_root/.ci/check_layers" "$tree" 2>&1); then
    echo "FAIL: $1 including $2 passes the check" >&2
    exit 1
  fi
  if [[ $out != *"$1:"* ]]; then
    echo "FAIL: the check does not name $1: $out" >&2
    exit 1
  fi
  rm "$tree/$1"
}
fails engine/bad.cpp leagues/league_table.h    # up a layer
fails racers/bad.h devices/obj_pista.h         # up a layer
fails race/bad.cpp mazes/format/maze.h         # across, to a folder race does not link
fails frontend/bad.cpp devices/obj_mix.h       # across
fails mazes/check/bad.cpp tests/engine/test_world.h  # a library never includes the tests
echo "the layer check holds"
