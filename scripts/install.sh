#!/usr/bin/env bash
# Builds both editions in release form and installs the plug-ins into the
# user's VST folder (~/.vst, or $VST_PATH when set), with zenity, whose
# dialogs the editor's load, save and manual buttons use.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh zenity

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"

destination="${VST_PATH:-$HOME/.vst}"
plugins=$(find build/release -maxdepth 3 -name 'VEK K84*.so' 2>/dev/null || true)
if [ -z "$plugins" ]; then
  echo "Built the libraries; there is no plug-in to install yet."
  exit 0
fi
mkdir -p "$destination"
while IFS= read -r plugin; do
  install -m 0755 "$plugin" "$destination/"
  echo "Installed $destination/$(basename "$plugin")"
done <<< "$plugins"
