#!/bin/bash
# Installed as one user installs it (--prefix ~/.local, whose share/ comes before every system
# folder), over what an earlier version installed there, beside a stand-in file manager in the
# system's folder, with no mimeapps.list naming a default: the desktop's own tools still take
# the file manager to open folders, and opening a folder creates nothing in it.
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CONFIG_DIRS=$work/etc/xdg XDG_DATA_DIRS=$work/usr/share
export XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
# A plain X11 session of no known desktop: xdg-open takes the generic way. Nothing connects.
export DISPLAY=:97
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
    GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID BROWSER WAYLAND_DISPLAY
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_DIRS" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# What an earlier version left there: an entry that declared folders as its type.
mkdir -p "$XDG_DATA_HOME/applications"
cat >"$XDG_DATA_HOME/applications/tarvoline-create-here.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Create a Dated Folder Here
Exec=tarvoline create %f
MimeType=inode/directory;
ENTRY
"$cmake" --install "$build" --prefix "$HOME/.local" >/dev/null

mkdir -p "$work/usr/share/applications" "$work/usr/bin"
cat >"$work/usr/bin/standin-files" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
SCRIPT
chmod +x "$work/usr/bin/standin-files"
cat >"$work/usr/share/applications/standin-files.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Stand-in Files
Exec=$work/usr/bin/standin-files %U
MimeType=inode/directory;
ENTRY
# As the package's trigger leaves them.
update-desktop-database "$XDG_DATA_HOME/applications" "$work/usr/share/applications"

fail() {
    echo "$1"
    exit 1
}

default=$(xdg-mime query default inode/directory)
[ "$default" = standin-files.desktop ] || fail "xdg-mime names '$default' to open folders"
mime=$(gio mime inode/directory)
echo "$mime" | head -n 1 | grep -q ": standin-files.desktop$" ||
    fail "gio names another default: $mime"
if echo "$mime" | grep -qi tarvoline; then
    fail "gio offers Tarvoline for folders: $mime"
fi

mkdir "$work/target"
for opener in "xdg-open" "gio open"; do
    rm -f "$work/opened"
    $opener "$work/target"
    for _ in $(seq 50); do
        [ -s "$work/opened" ] && break
        sleep 0.1
    done
    grep -q "target" "$work/opened" || fail "$opener did not start the file manager"
    [ -z "$(ls -A "$work/target")" ] || fail "$opener made $(ls -A "$work/target") in the folder"
done
echo "folders: the file manager opens them, and opening one creates nothing in it"
