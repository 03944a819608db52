#!/bin/sh
# Renders the icon's PNGs from its one source, app/icons/tarvoline.svg, at every size that the
# program and the installed icon theme use. Run it after changing the drawing and commit the
# PNGs with it; a test fails while they differ from what the drawing renders to.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh icons
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "app/icons/tarvoline-$size.png" \
        app/icons/tarvoline.svg
done
