# shellcheck shell=bash
# The wine prefixes that this project's Windows programs run in, and the
# templates they are copies of; the function wine, through which every wine
# program runs. Sourced by scripts/wine_session.sh, which adds the display,
# the server and the run of one program; it runs nothing as it is sourced.
#
# Every function returns non-zero when it fails, saying why on stderr, and
# runs alike with or without `set -euo pipefail` in the caller.
#
# What the functions share, and the caller may read:
#   OLTERO_WINE_DIR           where the prefixes live; set it before sourcing
#                             to move them (default: build/wine of the project)
#   OLTERO_WINE_TEMPLATES     where the templates live, each recipe's (below)
#                             in a folder of its own: by default a folder that
#                             every clone on the machine shares,
#                             ~/.cache/oltero/wine-templates (under
#                             XDG_CACHE_HOME when set), or OLTERO_WINE_DIR/
#                             templates when that one is on another file
#                             system, where a copy cannot be hard links; set
#                             it to choose (OLTERO_WINE_DIR/templates keeps
#                             them in the clone)
#   WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES, LANG
#                             exported by wine_environment and the functions
#                             that choose a prefix
#
# Prefixes live in OLTERO_WINE_DIR. Three templates are made once and never
# run afterwards: base (wineboot less the libraries no program here
# loads, the bitmap and TrueType fonts of fonts-wine, among them the symbol
# font that draws the caption buttons, and the Cyrillic "MS Sans Serif"; and
# no crash dialog: a program that crashes ends at once, with wine's
# backtrace on stderr, where the dialog would wait on the display for ever),
# desktop (base with one shared wine virtual desktop, which draws caption
# bars and lets keys reach message boxes) and substitute (desktop with the
# fonts of a plain wine installation). Every prefix that programs run in is
# a copy of a template made of hard links, except for the registry files,
# which are copied: a copy costs a few megabytes and a fraction of a second.
# When wine or the recipe below changes, the templates are made afresh in a
# folder of the new recipe's, and the copies of a clone go once it uses
# them; the templates of another recipe stay where other clones may use
# them, in the clone's own folder only until then.

OLTERO_WINE_DIR=${OLTERO_WINE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wine}

# The fonts of Debian's fonts-wine.
_wine_fonts() { echo /usr/share/wine/fonts; }

# wine_environment DIR: exports what every wine program of the project runs
# with, in the prefix DIR (an absolute path).
wine_environment() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8
  unset WINEDLLPATH
}

# wine ARGS...: runs wine, as the command of that name does, without
# address-space randomisation, which every process it starts inherits.
# Debian's wine has no preloader to hold wine's fixed addresses free before
# its loader runs, and this kernel puts the heap of the loader (a program at
# 0x7d000000) anywhere in the gigabyte above it; about one start in some
# thousands the heap covers the page 0x7ffe0000 that wine maps for the data
# it shares with its server ("failed to map the shared user data"). That
# process ends before it starts, and the one that started it gets
# STATUS_INTERNAL_ERROR (ERROR_INTERNAL_ERROR, 1359; in start.exe
# "ShellExecuteEx failed: Internal error").
wine() {
  setarch -R wine "$@"
}

# --- Templates

# What a template is made from; when it changes the templates are remade.
# Wine's packages count by architecture as well as version: a prefix made
# before the 32-bit wine was installed beside the 64-bit one cannot start
# any program once it is ("could not load kernel32.dll").
_wine_recipe() {
  {
    WINEDEBUG=-all wine --version
    dpkg-query -W -f='${Package}:${Architecture} ${Version}\n' 'wine*' 'libwine*' 2>/dev/null || true
    ls -l "$(_wine_fonts)"
    declare -f _wine_fonts _wine_make_base _wine_make_desktop _wine_make_substitute _wine_copy
  } 2>&1 | md5sum | cut -d ' ' -f 1
}

# _wine_make_base DIR: a new prefix with the fonts of a Windows installation,
# whose crashing programs end at once.
# Without the bitmap "MS Sans Serif" wine draws the program's texts in a
# wider substitute face, and without Marlett the caption buttons show
# letters; the Cyrillic "MS Sans Serif" is registered as a Windows with
# Cyrillic support has it. The libraries that no program here loads (the
# Visual C++ run times, Direct3D's helpers, the sound engines and the
# browser engine, which WINEDLLOVERRIDES turns off) go: a third of the size.
_wine_make_base() {
  local fonts
  fonts=$(_wine_fonts)
  wine_environment "$1"
  wine wineboot -i </dev/null >>"$1.log" 2>&1 && wineserver -w &&
    (cd "$1/drive_c/windows/system32" &&
      rm -f msvcp[0-9]*.dll msvcr[0-9]*.dll d3dx*.dll d3dcompiler_*.dll xaudio2_*.dll xactengine*.dll \
        x3daudio*.dll xapofx*.dll mshtml.dll) &&
    cp "$fonts"/*.fon "$fonts"/*.ttf "$1/drive_c/windows/Fonts/" &&
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
      /v 'MS Sans Serif (Cyrillic)' /d sserifer.fon /f </dev/null >>"$1.log" 2>&1 &&
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      </dev/null >>"$1.log" 2>&1 &&
    wineserver -w
}

# _wine_make_desktop DIR: a copy of the base template beside DIR whose
# programs all share one virtual desktop of 800x600.
_wine_make_desktop() {
  _wine_copy "${1%/*}/base" "$1" && wine_environment "$1" &&
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f </dev/null >>"$1.log" 2>&1 &&
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 800x600 /f </dev/null >>"$1.log" 2>&1 &&
    wineserver -w
}

# _wine_make_substitute DIR: a copy of the desktop template beside DIR with
# only the symbol font of fonts-wine, as a plain wine installation is: "MS
# Sans Serif" resolves to a substitute face (DejaVu Sans on Debian).
_wine_make_substitute() {
  local font
  _wine_copy "${1%/*}/desktop" "$1" && wine_environment "$1" || return 1
  for font in "$(_wine_fonts)"/*.fon "$(_wine_fonts)"/*.ttf; do
    [ "${font##*/}" = marlett.ttf ] || rm -f "$1/drive_c/windows/Fonts/${font##*/}" || return 1
  done
  wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
    /v 'MS Sans Serif (Cyrillic)' /f </dev/null >>"$1.log" 2>&1 && wineserver -w
}

# _wine_copy FROM TO: TO becomes a copy of the prefix FROM, hard links but
# for the files wine writes to in place.
_wine_copy() {
  local file
  cp -al "$1" "$2" || return 1
  for file in system.reg user.reg userdef.reg .update-timestamp; do
    if [ -e "$1/$file" ]; then
      cp -p --remove-destination "$1/$file" "$2/$file" || return 1
    fi
  done
}

# A template's stamp is the recipe and the template's name, so that a prefix
# kept from run to run is made afresh when it is to be a copy of another
# template than before.
_wine_is_current() {  # DIR RECIPE
  [ "$(cat "$1/.oltero-recipe" 2>/dev/null)" = "$2 ${1##*/}" ]
}

# _wine_lock DIR COMMAND...: runs COMMAND holding the lock of the folder
# DIR (OLTERO_WINE_DIR, or the templates of a recipe), so that parallel
# callers, of one clone or of several, make a prefix only once.
_wine_lock() {
  local dir=$1
  shift
  mkdir -p "$dir" || return 1
  (
    flock 9 || exit 1
    "$@"
  ) 9>"$dir/.lock"
}

# _wine_templates RECIPE: prints the folder of the templates of RECIPE.
_wine_templates() {
  local root=${OLTERO_WINE_TEMPLATES:-}
  if [ -z "$root" ]; then
    root=${XDG_CACHE_HOME:-$HOME/.cache}/oltero/wine-templates
    if ! mkdir -p "$root" "$OLTERO_WINE_DIR" 2>/dev/null ||
      [ "$(stat -c %d "$root")" != "$(stat -c %d "$OLTERO_WINE_DIR")" ]; then
      root=$OLTERO_WINE_DIR/templates
    fi
  fi
  echo "$root/$1"
}

# _wine_make_template NAME RECIPE TEMPLATES, with the lock of TEMPLATES
# held: makes the template NAME in the folder TEMPLATES and those it is a
# copy of, unless they are current, stamped with RECIPE only once whole. A
# template is begun afresh up to three times before it counts as failed,
# each failed attempt's log shown. Now and then wineboot
# gave up on a helper it starts ("ShellExecuteEx failed: Internal error.",
# the helper ended by the randomisation that the function wine turns off)
# and left a half-made prefix; a new start from nothing, with its own wine
# server, made it whole. The attempts stay as a guard.
_wine_make_template() {
  local dir=$3/$1 attempt attempts=3
  _wine_is_current "$dir" "$2" && return 0
  case $1 in
    desktop) _wine_make_template base "$2" "$3" || return 1 ;;
    substitute) _wine_make_template desktop "$2" "$3" || return 1 ;;
  esac
  mkdir -p "$3" || return 1
  for ((attempt = 1; attempt <= attempts; attempt++)); do
    echo "Making the wine prefix template $dir (once)" >&2
    _wine_remove "$dir.new"
    rm -rf "$dir" "$dir.new.log"
    if (set -o pipefail; "_wine_make_$1" "$dir.new"); then
      # The stamp a copy brought from its template is a hard link to it.
      rm -f "$dir.new/.oltero-recipe" && echo "$2 $1" >"$dir.new/.oltero-recipe" &&
        mv "$dir.new" "$dir" && rm -f "$dir.new.log"
      return
    fi
    cat "$dir.new.log" >&2 2>/dev/null
    echo "Attempt $attempt of $attempts to make the wine prefix $dir failed (its log above)" >&2
  done
  _wine_remove "$dir.new"
  echo "Could not make the wine prefix $dir" >&2
  return 1
}

# _wine_use_recipe RECIPE TEMPLATES, with the lock of OLTERO_WINE_DIR held:
# when the clone's prefixes are of another recipe than RECIPE, every one
# goes, and every template in the clone's folder but those of RECIPE (in
# the folder TEMPLATES): they would keep the files of the old templates on
# disk, and are made again from the new ones as they are used.
_wine_use_recipe() {
  local dir
  [ "$(cat "$OLTERO_WINE_DIR/.oltero-recipe" 2>/dev/null)" != "$1" ] || return 0
  for dir in "$OLTERO_WINE_DIR"/* "$OLTERO_WINE_DIR"/templates/*; do
    [ "$dir" = "${2%/*}" ] || [ "$dir" = "$OLTERO_WINE_DIR/templates" ] || [ "$dir" = "$2" ] ||
      _wine_remove "$dir"
  done
  echo "$1" >"$OLTERO_WINE_DIR/.oltero-recipe"
}

# wine_template NAME: prints the path of the template NAME (base, desktop or
# substitute), making it first if it is missing or out of date.
wine_template() {
  local recipe templates
  recipe=$(_wine_recipe) && templates=$(_wine_templates "$recipe") || return 1
  _wine_is_current "$templates/$1" "$recipe" ||
    _wine_lock "$templates" _wine_make_template "$1" "$recipe" "$templates" || return 1
  [ "$(cat "$OLTERO_WINE_DIR/.oltero-recipe" 2>/dev/null)" = "$recipe" ] ||
    _wine_lock "$OLTERO_WINE_DIR" _wine_use_recipe "$recipe" "$templates" || return 1
  echo "$templates/$1"
}

# --- Prefixes that programs run in

_wine_remove() {  # DIR: the prefix DIR goes, its server first
  if [ -e "$1/system.reg" ]; then
    WINEPREFIX=$1 wineserver -k 2>/dev/null || true
  fi
  rm -rf "$1"
}

_wine_replace() {  # TEMPLATE DIR: DIR becomes a fresh copy of TEMPLATE
  _wine_remove "$2" && mkdir -p "$(dirname "$2")" && _wine_copy "$1" "$2"
}

_wine_refresh() {  # TEMPLATE DIR, with the lock held
  cmp -s "$1/.oltero-recipe" "$2/.oltero-recipe" || _wine_replace "$1" "$2"
}

# wine_prefix NAME TEMPLATE: uses OLTERO_WINE_DIR/NAME, a copy of the
# template TEMPLATE that is kept from run to run while the template stays
# the same.
wine_prefix() {
  local template dir=$OLTERO_WINE_DIR/$1
  template=$(wine_template "$2") || return 1
  if ! cmp -s "$template/.oltero-recipe" "$dir/.oltero-recipe"; then
    _wine_lock "$OLTERO_WINE_DIR" _wine_refresh "$template" "$dir" || return 1
  fi
  wine_environment "$dir"
}

# wine_fresh_prefix NAME TEMPLATE: uses OLTERO_WINE_DIR/NAME, made afresh as
# a copy of the template TEMPLATE.
wine_fresh_prefix() {
  local template dir=$OLTERO_WINE_DIR/$1
  template=$(wine_template "$2") && _wine_replace "$template" "$dir" && wine_environment "$dir"
}
