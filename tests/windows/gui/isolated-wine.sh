#!/bin/bash
# Runs one Windows program under Wine with a desktop of its own: a private Xvfb display and a
# private Wine prefix made from the prefix in WINEPREFIX (the template), both gone afterwards.
# The template's files are linked, not copied: Wine replaces the files it changes (the registry)
# rather than writing into them, and the registry files are copied anyway. The private prefix
# lives beside the template, where hard links work (/tmp is often a file system of its own); where
# they do not, it is a copy.
# TARVOLINE_WINE_FONT_REPLACEMENTS, when set, takes the place of the template's font
# replacements in the private prefix: one NAME=FACE a line (empty: none at all).
# TARVOLINE_WINE_LOCALE, when set, is the program's locale (LC_ALL), whose language is Wine's UI
# language.
# Usage: isolated-wine.sh PROGRAM [ARGUMENT...]
set -euo pipefail

template=${WINEPREFIX:?WINEPREFIX names the template prefix}
own=$(mktemp -d "$(dirname "$template")/isolated-wine.XXXXXX")
xvfb_pid=""
# Only this prefix's wineserver and this display's server are ended.
trap 'WINEPREFIX="$own/prefix" wineserver -k 2>/dev/null || true
      [ -z "$xvfb_pid" ] || { kill "$xvfb_pid"; wait "$xvfb_pid"; } 2>/dev/null || true
      rm -rf "$own"' EXIT

mkdir "$own/prefix"
if ! cp -al "$template/drive_c" "$own/prefix/drive_c" 2>/dev/null; then
    rm -rf "$own/prefix/drive_c"
    cp -a "$template/drive_c" "$own/prefix/drive_c"
fi
cp -a "$template/dosdevices" "$template"/*.reg "$own/prefix/"
[ -f "$template/.update-timestamp" ] && cp -a "$template/.update-timestamp" "$own/prefix/"

# Xvfb names the display it took on the descriptor it is given, once it accepts connections.
mkfifo "$own/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$own/display" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 display <"$own/display"

# The replacements are changed under the display the program gets: the Wine session they start
# is the one it joins.
if [ -n "${TARVOLINE_WINE_FONT_REPLACEMENTS+set}" ]; then
    replacements='HKCU\Software\Wine\Fonts\Replacements'
    in_own() { DISPLAY=":$display" WINEPREFIX="$own/prefix" wine "$@" >/dev/null 2>&1; }
    in_own reg delete "$replacements" /f || true
    while IFS='=' read -r name face; do
        [ -z "$name" ] || in_own reg add "$replacements" /v "$name" /d "$face" /f
    done <<<"$TARVOLINE_WINE_FONT_REPLACEMENTS"
fi

if [ -n "${TARVOLINE_WINE_LOCALE:-}" ]; then
    export LC_ALL="$TARVOLINE_WINE_LOCALE"
fi
status=0
DISPLAY=":$display" WINEPREFIX="$own/prefix" wine "$@" || status=$?
exit "$status"
