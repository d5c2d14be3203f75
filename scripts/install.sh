#!/usr/bin/env bash
# Builds the two plug-ins in release form and nothing else (scripts/test.sh
# builds the tests, benchmarks and tools), then installs them into the user's
# VST folder (~/.vst, or $VST_PATH when set, a relative one taken from the
# folder the script was started in), with zenity, whose dialogs the editor's
# load, save and manual buttons use.
set -euo pipefail
started_in=$PWD
cd "$(dirname "$0")/.."
bash scripts/setup.sh zenity

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target vek_plugin_full vek_plugin_stereo

destination="${VST_PATH:-$HOME/.vst}"
[[ $destination == /* ]] || destination="$started_in/$destination"
mkdir -p "$destination"
# Told in full, without the ./ or ../ a user may have typed: the folder to add
# to the host's list of plug-in folders.
destination=$(cd "$destination" && pwd)
for plugin in build/release/"VEK K84"*.so; do
  install -m 0755 "$plugin" "$destination/"
  echo "Installed $destination/$(basename "$plugin")"
done
