#!/bin/bash
# Packages the native Windows program in build-windows-release/: the installer
# tarvoline-setup-<version>.exe (NSIS; for the current user, or for all users), the Windows
# Installer package tarvoline-<version>.msi (wixl; for all users, for managed deployment) and
# the portable tarvoline-<version>-portable.zip. Each carries the program (and tarvoline.com
# when the build has it), LICENSE.txt and README.txt; the installed ones also the marker that
# makes an installed copy keep its settings per user.
#
# Then tries every install under Wine, each in a prefix of its own with a Japanese locale: the
# setup program silently in both scopes and the MSI through msiexec. Each time: the files, the
# Start-menu entry and the Explorer entries where the scope puts them; both Explorer commands
# run as Explorer runs them, on folders whose names hold a space and Japanese, making the dated
# folder with the saved (or the machine-wide) choices; then a silent uninstall that takes away
# exactly that and leaves the user's settings. The window of the installed copies is started
# once too, on an Xvfb of its own, to see where it keeps its settings. Then the setup program and
# the MSI once more under an English locale: the Explorer entries are named in English, and in
# Japanese again for the MSI told LANGUAGE=ja, and the uninstall takes them away all the same.
set -euo pipefail
# shellcheck source=scripts/fixed-address-layout.sh
source "$(dirname "$0")/fixed-address-layout.sh"
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows nsis zip wixl msitools
program=$(scripts/build-windows.sh | tail -n 1)
build=$(dirname "$program")
version=$(sed -n 's/^project(Tarvoline VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# The project's address, as the software-centre entry gives it.
url=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' \
    desktop/io.github.tarvoline.tarvoline.metainfo.xml.in)
setup="$build/tarvoline-setup-$version.exe"
msi="$build/tarvoline-$version.msi"
portable="$build/tarvoline-$version-portable.zip"
# The names the Explorer entries must have in each language.
japanese_names=("ここに日付フォルダを作成" "日付フォルダを作成")
english_names=("Create a Dated Folder Here" "Create a Dated Folder")

# Every file the packages carry, with Windows line ends.
files="$build/package-files"
rm -rf "$files"
mkdir -p "$files"
cp "$program" "$files/tarvoline.exe"
console=()
if [ -f "$build/tarvoline.com" ]; then
    cp "$build/tarvoline.com" "$files/tarvoline.com"
    console=(tarvoline.com)
fi
for text in LICENSE:LICENSE.txt app/README-windows.txt:README.txt \
    app/installed-copy.txt:installed-copy.txt; do
    sed 's/\r*$/\r/' "${text%%:*}" >"$files/${text#*:}"
done

# The installers' texts in every language, from the catalogues.
texts="$build/installer-texts"
cmake -DCATALOGUES="$PWD/po" -DNSIS="$texts.nsh" -DTABLE="$texts.tsv" -P cmake/InstallerTexts.cmake

makensis -V2 -DVERSION="$version" -DPROGRAM="$files/tarvoline.exe" -DFILES="$files" \
    -DURL="$url" ${console:+-DCONSOLE="$files/tarvoline.com"} -DOUTPUT="$setup" \
    -DTEXTS="$texts.nsh" app/tarvoline-setup.nsi

# wixl writes its texts in Windows-1252: the Japanese ones go in afterwards, through msibuild,
# into a database whose code page is 932.
wxs="$PWD/app/tarvoline.wxs"
rm -f "$msi"
(cd "$files" && LC_ALL=C.UTF-8 wixl -a x64 -D Version="$version" -D Url="$url" \
    ${console:+-D Console=1} -o "$msi" "$wxs" 2> >(grep -v 'GLib' >&2))
printf '\r\n\r\n932\t_ForceCodepage\r\n' >"$files/_ForceCodepage.idt"
msibuild "$msi" -i "$files/_ForceCodepage.idt"
# Each catalogue text in place of its token, @ja:verb.folder@: the pattern's "." and the text's
# "\", "/" and "&" taken as they are.
substitutions=(-e 's/@NEWER_INSTALLED@/新しいバージョンの Tarvoline が既にインストールされています。/g')
while IFS=$'\t' read -r language id text; do
    substitutions+=(-e "s/@$language:${id//./[.]}@/$(sed 's/[\/&]/\\&/g' <<<"$text")/g")
done <"$texts.tsv"
for table in Registry LaunchCondition; do
    msiinfo export "$msi" "$table" | sed "${substitutions[@]}" >"$files/$table.idt"
    if grep -q '@[A-Za-z_:.]*@' "$files/$table.idt"; then
        echo "a token is left in the MSI's $table table" >&2
        exit 1
    fi
    msibuild "$msi" -i "$files/$table.idt"
done
# The Explorer entries' names in English when LANGUAGE=en says so, or when no LANGUAGE is given
# and the installing user's language is English: primary language 9, the low ten bits of the
# LANGID (bits 0 and 3 set, none of the other eight). Otherwise in Japanese.
english='LANGUAGE="en" OR (NOT LANGUAGE AND (UserLanguageID >< 1) AND (UserLanguageID >< 8) AND NOT (UserLanguageID >< 1014))'
msiinfo export "$msi" Component |
    awk -F '\t' -v OFS='\t' -v english="$english" '
        NR > 3 && $1 == "ExplorerNamesEnglish" { $5 = english }
        NR > 3 && $1 == "ExplorerNamesJapanese" { $5 = "NOT (" english ")" }
        1' >"$files/Component.idt"
msibuild "$msi" -i "$files/Component.idt"
rm -f "$files"/*.idt

rm -f "$portable"
(cd "$files" && zip -q "$portable" tarvoline.exe "${console[@]}" LICENSE.txt README.txt)

# The trial installs. Wine names files in the locale's charset: a Japanese UTF-8 locale, made
# here rather than in the system, lets the folder names hold Japanese.
unset DISPLAY WAYLAND_DISPLAY
export LOCPATH="$build/locale"
for locale in ja_JP en_US; do
    if [ ! -d "$LOCPATH/$locale.UTF-8" ]; then
        mkdir -p "$LOCPATH"
        localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8"
    fi
done
# (bash itself cannot load it from LOCPATH and would say so; only the programs need it.)
export LC_ALL=ja_JP.UTF-8 2>/dev/null
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="$build/package-check-prefix"
# A display of its own for starting the window: Xvfb picks a free one.
displays="$build/package-check-display"
exec {display_fd}>"$displays"
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec {display_fd}>&-
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$WINEPREFIX" "$displays"' EXIT
for _ in $(seq 100); do
    [ -s "$displays" ] && break
    sleep 0.1
done
window_display=":$(head -n 1 "$displays")"

fail() {
    echo "package check ($scope): $1" >&2
    exit 1
}

# fresh_prefix: a new prefix for the next install; sets drive_c, user_folder and appdata.
fresh_prefix() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
    drive_c="$WINEPREFIX/drive_c"
    user_folder=$(find "$drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public | head -n 1)
    appdata="$user_folder/AppData/Roaming"
}

# registry KEY: the key and its subkeys as reg export writes them, in UTF-8; empty when the key
# is not there.
registry() {
    wine reg export "$1" 'C:\export.reg' /y >/dev/null 2>&1 || true
    wineserver -w
    [ -f "$drive_c/export.reg" ] && iconv -f UTF-16 -t UTF-8 "$drive_c/export.reg" | tr -d '\r'
    rm -f "$drive_c/export.reg"
}

# has_value KEY LINE: the exported KEY holds LINE (a value as reg export writes it).
has_value() {
    local text
    text=$(registry "$1")
    grep -Fxq -- "$2" <<<"$text" || fail "$1 lacks $2"
}

# search_path ROOT: the PATH value of the scope (HKCU: the user's, HKLM: the machine's) as
# TYPE:VALUE, TYPE being REG_SZ or REG_EXPAND_SZ; empty when there is none.
search_path() {
    local key='HKCU\Environment'
    [ "$1" = HKCU ] || key='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
    registry "$key" | perl -CSD -MEncode -0777 -ne '
        s/,\\\n\s*/,/g;
        my ($values) = /^\[[^\n]*\]\n(.*?)(?=^\[|\z)/sm or exit;
        my ($data) = $values =~ /^"path"=(.*)$/mi or exit;
        if ($data =~ /^"(.*)"$/) {
            (my $text = $1) =~ s/\\(.)/$1/g;
            print "REG_SZ:$text";
        } elsif ($data =~ /^hex\(2\):(.*)$/) {
            my $text = decode("UTF-16LE", pack("C*", map { hex } split /,/, $1));
            $text =~ s/\0+$//;
            print "REG_EXPAND_SZ:$text";
        } else {
            print "OTHER:$data";
        }'
}

# lengthen_search_path ROOT: makes the scope's PATH longer than any fixed buffer of an installer
# (over 5,000 characters, with the entries of the user's own that a real one has) and prints it
# as search_path does.
lengthen_search_path() {
    local key='HKCU\Environment' value
    [ "$1" = HKCU ] || key='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
    value=$(search_path "$1")
    value=${value#*:}
    value+="${value:+;}%USERPROFILE%\bin;C:\ツール\bin;C:\Program Files\Tarvoline Tools"
    for tool in $(seq 250); do
        value+=";D:\Tools\tool $tool\bin"
    done
    wine reg add "$key" /v Path /t REG_EXPAND_SZ /d "$value" /f >/dev/null 2>&1 ||
        fail "could not set $key"
    wineserver -w
    search_path "$1"
}

# check_on_search_path ROOT ENTRY BEFORE: the scope's PATH is BEFORE (as search_path printed
# it) with ENTRY added at its end, and a console started now in another folder finds
# tarvoline.com for "tarvoline". Windows gives a new console the machine's PATH followed by the
# user's, their variables expanded; Wine's own start cuts that at about 1,000 characters, so
# the console here is given it by a batch file, which expands the variables as Windows does.
check_on_search_path() {
    local root=$1 entry=$2 before=$3
    local after
    after=$(search_path "$root")
    [ "$after" = "$before;$entry" ] || fail "PATH is not the one before plus $entry: ${after:0:200}…"
    local machine user
    machine=$(search_path HKLM)
    user=$(search_path HKCU)
    # shellcheck disable=SC2016 # cmd's own expansion, not the shell's.
    printf '@echo off\r\nset "PATH=%s%s"\r\n%s\r\ntarvoline --version\r\n' "${machine#*:}" \
        "${user:+;${user#*:}}" 'for %%I in (tarvoline.com) do echo %%~$PATH:I' |
        iconv -f UTF-8 -t CP932 >"$drive_c/new-console.bat"
    local elsewhere="$drive_c/別の フォルダ"
    mkdir -p "$elsewhere"
    local said
    said=$(cd "$elsewhere" && wine cmd /c 'C:\new-console.bat' | tr -d '\r')
    rm "$drive_c/new-console.bat"
    local program="${entry%\\}\\tarvoline.com"
    [ "${said,,}" = "${program,,}"$'\n'"tarvoline $version" ] ||
        fail "a new console in another folder finds and runs: ${said//$'\n'/ | }"
}

# check_off_search_path ROOT BEFORE: the uninstall gave the scope's PATH back as it was.
check_off_search_path() {
    local after
    after=$(search_path "$1")
    [ "$after" = "$2" ] || fail "PATH after the uninstall differs: ${after:0:200}…"
}

# run_verb ROOT VERB FOLDER-ARGUMENT FOLDER PATTERN: runs the verb's command as Explorer does,
# with its %V or %1 replaced by the folder, and checks that one new folder named by PATTERN
# appeared in it.
run_verb() {
    local root=$1 verb=$2 placeholder=$3 folder=$4 pattern=$5
    local line command
    line=$(registry "$root\\Software\\Classes\\$verb\\command" | sed -n 's/^@="\(.*\)"$/\1/p')
    command=${line//\\\\/\\}
    command=${command//\\\"/\"}
    [[ $command =~ ^\"([^\"]+)\"\ create\ \"$placeholder\"$ ]] ||
        fail "$verb runs $command"
    local exe=${BASH_REMATCH[1]}
    mkdir -p "$folder"
    local windows_folder
    windows_folder=$(winepath -w "$folder" 2>/dev/null)
    # CreateProcess splits the expanded command line as wine splits these arguments.
    wine "$exe" create "$windows_folder" >/dev/null 2>&1 || fail "$verb failed on $windows_folder"
    wineserver -w
    local made
    made=$(find "$folder" -mindepth 1 -maxdepth 1 -type d -printf '%f\n')
    [[ $made =~ ^$pattern$ ]] || fail "$verb made '${made//$'\n'/ }' in $windows_folder"
}

# check_installed ROOT INSTDIR MENU [PATTERN]: the files, the menu entry and the Explorer entries
# of an install, named as background_name and folder_name say; both Explorer commands make a
# folder named by PATTERN (the default choices: the date, yyyymmdd).
check_installed() {
    local root=$1 instdir=$2 menu=$3 pattern='[0-9]{8}'
    [ $# -lt 4 ] || pattern=$4
    local windows_instdir
    windows_instdir=$(winepath -w "$instdir" 2>/dev/null)
    for file in tarvoline.exe "${console[@]}" LICENSE.txt README.txt installed-copy.txt; do
        [ -f "$instdir/$file" ] || fail "no $file in $instdir"
    done
    [ -f "$menu" ] || fail "no Start-menu entry $menu"
    local exe="${windows_instdir//\\/\\\\}\\\\tarvoline.exe"
    local key="$root\\Software\\Classes\\Directory\\Background\\shell\\Tarvoline.CreateHere"
    has_value "$key" "\"MUIVerb\"=\"$background_name\""
    has_value "$key" "@=\"$background_name\""
    has_value "$key" "\"Icon\"=\"\\\"$exe\\\",0\""
    has_value "$key\\command" "@=\"\\\"$exe\\\" create \\\"%V\\\"\""
    key="$root\\Software\\Classes\\Directory\\shell\\Tarvoline.Create"
    has_value "$key" "\"MUIVerb\"=\"$folder_name\""
    has_value "$key\\command" "@=\"\\\"$exe\\\" create \\\"%1\\\"\""
    local work="$drive_c/作業 フォルダ"
    run_verb "$root" 'Directory\Background\shell\Tarvoline.CreateHere' %V "$work/表示中 の背景" \
        "$pattern"
    run_verb "$root" 'Directory\shell\Tarvoline.Create' %1 "$work/選んだ フォルダ" "$pattern"
}

# check_removed ROOT INSTDIR MENU: the uninstall took away every file, the menu entry and every
# key it wrote, and left the user's settings.
check_removed() {
    local root=$1 instdir=$2 menu=$3
    # The setup program's uninstaller runs a copy of itself, which ends a moment later.
    for _ in $(seq 50); do
        [ -e "$instdir" ] || break
        sleep 0.2
    done
    [ ! -e "$instdir" ] || fail "the uninstall left $instdir: $(ls "$instdir")"
    [ ! -e "$menu" ] || fail "the uninstall left the Start-menu entry"
    for key in 'Software\Classes\Directory\Background\shell\Tarvoline.CreateHere' \
        'Software\Classes\Directory\shell\Tarvoline.Create' 'Software\Tarvoline' \
        'Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvoline'; do
        [ -z "$(registry "$root\\$key")" ] || fail "the uninstall left $root\\$key"
    done
    [ -f "$appdata/Tarvoline/Tarvoline.ini" ] || fail "the uninstall took the user's settings"
}

# start_and_quit EXE: starts the window and quits it with Esc, as a user does; it writes its
# settings on the way out.
start_and_quit() {
    DISPLAY=$window_display wine "$1" >/dev/null 2>&1 &
    local program=$!
    DISPLAY=$window_display timeout 60 xdotool search --sync --onlyvisible --name '^Tarvoline$' \
        windowfocus --sync key Escape >/dev/null 2>&1 || fail "the window did not come"
    wait "$program" || fail "the window ended with $?"
    wineserver -w
}

# The user's settings file, as a first start leaves it.
leave_user_settings() {
    mkdir -p "$appdata/Tarvoline"
    printf '[option]\r\n' >"$appdata/Tarvoline/Tarvoline.ini"
}

# expect_names LANGUAGE: the Explorer entries are to be named in LANGUAGE (ja, en).
expect_names() {
    local names=("${japanese_names[@]}")
    [ "$1" = ja ] || names=("${english_names[@]}")
    background_name=${names[0]}
    folder_name=${names[1]}
}

expect_names ja
scope="setup, for the current user"
fresh_prefix
user_path=$(lengthen_search_path HKCU)
machine_path=$(search_path HKLM)
wine "$setup" /S /CurrentUser
wineserver -w
instdir="$user_folder/AppData/Local/Programs/Tarvoline"
menu="$appdata/Microsoft/Windows/Start Menu/Programs/Tarvoline.lnk"
[ ! -e "$drive_c/Program Files/Tarvoline" ] || fail "it installed in Program Files"
check_installed HKCU "$instdir" "$menu"
check_on_search_path HKCU "$(winepath -w "$instdir" 2>/dev/null)" "$user_path"
[ "$(search_path HKLM)" = "$machine_path" ] || fail "it changed the machine's PATH"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvoline'
has_value "$uninstall_key" '"Publisher"="The Tarvoline developers"'
has_value "$uninstall_key" "\"URLInfoAbout\"=\"$url\""
grep -q '^"EstimatedSize"=dword:0*[1-9a-f]' <<<"$(registry "$uninstall_key")" || fail "no EstimatedSize"
[ -z "$(registry 'HKLM\Software\Classes\Directory\shell\Tarvoline.Create')" ] ||
    fail "it wrote the machine's Explorer entries"
leave_user_settings
wine "$instdir/uninstall.exe" /S
wineserver -w
check_removed HKCU "$instdir" "$menu"
check_off_search_path HKCU "$user_path"

# Started as administrator (as Wine always is), the setup program installs for all users. A
# Tarvoline.ini that one elevated start left beside the program is this user's starting point:
# its date layout (mmdd) names the folders.
scope="setup, for all users"
fresh_prefix
machine_path=$(lengthen_search_path HKLM)
user_path=$(search_path HKCU)
wine "$setup" /S
wineserver -w
instdir="$drive_c/Program Files/Tarvoline"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarvoline.lnk"
printf '[option]\r\ndate_format=2\r\n' >"$instdir/Tarvoline.ini"
check_installed HKLM "$instdir" "$menu" '[0-9]{4}'
check_on_search_path HKLM "$(winepath -w "$instdir" 2>/dev/null)" "$machine_path"
[ "$(search_path HKCU)" = "$user_path" ] || fail "it changed the user's PATH"
# Its folder takes new files under Wine, as after one elevated start on Windows: the window
# still writes the user's own file, carrying that choice over, and leaves the one beside it.
start_and_quit "$instdir/tarvoline.exe"
grep -q '^date_format=2' "$appdata/Tarvoline/Tarvoline.ini" || fail "no settings in %APPDATA%"
[ "$(cat "$instdir/Tarvoline.ini")" = $'[option]\r\ndate_format=2\r' ] ||
    fail "the window wrote the file beside the installed copy"
rm "$instdir/Tarvoline.ini"
has_value 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvoline' \
    '"Publisher"="The Tarvoline developers"'
[ -z "$(registry 'HKCU\Software\Classes\Directory\shell\Tarvoline.Create')" ] ||
    fail "it wrote the user's Explorer entries"
leave_user_settings
wine "$instdir/uninstall.exe" /S
wineserver -w
check_removed HKLM "$instdir" "$menu"
check_off_search_path HKLM "$machine_path"

# The MSI, for all users, with the office's first-start choices in %ProgramData%\Tarvoline:
# the year and month (yyyymm) name the folders.
scope="msiexec"
fresh_prefix
defaults="$drive_c/ProgramData/Tarvoline/Tarvoline.ini"
mkdir -p "$(dirname "$defaults")"
printf '[option]\r\ndate_format=1\r\n' >"$defaults"
machine_path=$(lengthen_search_path HKLM)
windows_msi="Z:${msi//\//\\}"
wine msiexec /i "$windows_msi" /qn || fail "msiexec /i failed"
wineserver -w
instdir="$drive_c/Program Files/Tarvoline"
check_on_search_path HKLM "$(winepath -w "$instdir" 2>/dev/null)" "$machine_path"
# Wine's msiexec takes ProgramMenuFolder from the user's profile whatever ALLUSERS says; on
# Windows a per-machine package's entry is in the common Start menu.
menu="$appdata/Microsoft/Windows/Start Menu/Programs/Tarvoline.lnk"
check_installed HKLM "$instdir" "$menu" '[0-9]{6}'
start_and_quit "$instdir/tarvoline.exe"
grep -q '^date_format=1' "$appdata/Tarvoline/Tarvoline.ini" || fail "the first start missed the defaults"
[ "$(cat "$defaults")" = $'[option]\r\ndate_format=1\r' ] || fail "the defaults were written"
wine msiexec /x "$windows_msi" /qn || fail "msiexec /x failed"
wineserver -w
check_removed HKLM "$instdir" "$menu"
check_off_search_path HKLM "$machine_path"
[ -f "$defaults" ] || fail "the uninstall took the machine-wide defaults"

# In English: the setup program speaks the user's display language, and the MSI follows the
# installing user's unless LANGUAGE says otherwise.
export LC_ALL=en_US.UTF-8 2>/dev/null
expect_names en
scope="setup, for the current user, in English"
fresh_prefix
wine "$setup" /S /CurrentUser
wineserver -w
instdir="$user_folder/AppData/Local/Programs/Tarvoline"
menu="$appdata/Microsoft/Windows/Start Menu/Programs/Tarvoline.lnk"
check_installed HKCU "$instdir" "$menu"
leave_user_settings
wine "$instdir/uninstall.exe" /S
wineserver -w
check_removed HKCU "$instdir" "$menu"

scope="msiexec, in English"
fresh_prefix
instdir="$drive_c/Program Files/Tarvoline"
menu="$appdata/Microsoft/Windows/Start Menu/Programs/Tarvoline.lnk"
for language in en ja; do
    told=()
    [ "$language" = en ] || told=(LANGUAGE=ja)
    expect_names "$language"
    wine msiexec /i "$windows_msi" /qn "${told[@]}" || fail "msiexec /i ${told[*]} failed"
    wineserver -w
    check_installed HKLM "$instdir" "$menu"
    leave_user_settings
    wine msiexec /x "$windows_msi" /qn || fail "msiexec /x failed"
    wineserver -w
    check_removed HKLM "$instdir" "$menu"
    # The next install's commands make their folders afresh.
    rm -rf "$drive_c/作業 フォルダ"
done

echo "$setup"
echo "$msi"
echo "$portable"
