#!/bin/bash
# Tries the package that make package built on this machine: installs it with apt-get, starts
# the installed tarvoline under Xvfb, saves a screenshot of it in build-package/installed.png,
# ends it with SIGTERM (which saves like the close box), checks that its settings went to
# $XDG_CONFIG_HOME/Tarvoline and not beside the program, and removes the package again.
# Needs root; an installed tarvoline is replaced and then removed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh xvfb xauth imagemagick
package=$(ls build-package/tarvoline_*.deb)
work=$(mktemp -d)
cleanup() {
    env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tarvoline >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$package" \
    >/dev/null
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The program and the screenshot share one X server. The inner script's variables are its own.
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    tarvoline &
    pid=$!
    sleep 2
    import -window root "$1"
    kill -TERM "$pid"
    wait "$pid"
' _ "$PWD/build-package/installed.png"

if [ -e /usr/bin/Tarvoline.ini ]; then
    echo "the installed program wrote /usr/bin/Tarvoline.ini"
    exit 1
fi
if [ ! -s "$XDG_CONFIG_HOME/Tarvoline/Tarvoline.ini" ]; then
    echo "the installed program saved no settings in \$XDG_CONFIG_HOME/Tarvoline"
    exit 1
fi
echo "installed, ran and saved its settings in \$XDG_CONFIG_HOME/Tarvoline; screenshot in" \
    "build-package/installed.png"
