#!/usr/bin/env bash
# How scripts/wine_prefixes.sh keeps the prefixes that programs run in
# (wine_prefix, wine_fresh_prefix): a copy of a template is kept from call to
# call while its template's stamp (the recipe and the template's name) stays,
# made afresh when it is to be a copy of another template or its stamp is
# another, and every copy of a clone goes when it uses the templates of a
# new recipe; a copy has registry files of its own. Clones share the
# templates of a recipe, which stay for the others when one clone moves on,
# unless they are kept in the clone. Wine is played by the stand-in of
# tests/scripts/wine_stand_in.sh, whose version is part of the recipe.
set -euo pipefail
source "$(dirname "$0")/cases.sh"
# The templates in a folder of their own, as the clones of a machine share.
export OLTERO_WINE_DIR=$work/wine OLTERO_WINE_TEMPLATES=$work/templates
source "$(dirname "$0")/../../scripts/wine_prefixes.sh"
source "$(dirname "$0")/wine_stand_in.sh"

# recipe_of VERSION: the recipe under wine's version VERSION.
recipe_of() {
  echo "$1" >"$OLTERO_WINE_STAND_IN/version" && _wine_recipe
}
r90=$(recipe_of 9.0) r91=$(recipe_of 9.1) r92=$(recipe_of 9.2)

# step NAME VERSION BEFORE CALL BOOTS EXPECTED: with every prefix there
# marked but the templates, and the command BEFORE run (- for none), CALL (wine_prefix or
# wine_fresh_prefix with its arguments) under wine's version VERSION ends
# with 0 after BOOTS runs of wineboot, WINEPREFIX naming its prefix; then each
# of EXPECTED, PREFIX=STATE with PREFIX relative to OLTERO_WINE_DIR, holds:
#   new:TEMPLATE  a copy of TEMPLATE with its stamp, made by the step (no
#                 mark)
#   kept          the prefix with its mark
#   gone          no such prefix
#   template      a template, stamped with the recipe and its name
#   there         a prefix (a template of another recipe)
# and the server of a prefix that was there and is new or gone was ended
# once (that of a prefix in a folder that goes, not at all).
step() {
  local name=$1 version=$2 before=$3 call=$4 boots=$5 expected=$6 dir status=0 problems=()
  local expectation prefix state runs
  local -A had=()
  for dir in "$OLTERO_WINE_DIR"/* "$OLTERO_WINE_DIR"/*/*; do
    [ -e "$dir/system.reg" ] || continue
    had[$dir]=1
    [[ $dir == "$OLTERO_WINE_DIR"/templates/* ]] || : >"$dir/.mark"
  done
  stand_in_reset
  echo "$version" >"$OLTERO_WINE_STAND_IN/version"
  [ "$before" = - ] || "$before"
  # shellcheck disable=SC2086 # the call is a command and its arguments
  $call >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" = 0 ] || problems+=("status $status: $(held "$work/stderr")")
  read -r -a call <<<"$call"
  [ "$WINEPREFIX" = "$OLTERO_WINE_DIR/${call[1]}" ] || problems+=("WINEPREFIX $WINEPREFIX")
  runs=$(grep -c '^wine wineboot' "$OLTERO_WINE_STAND_IN/calls" || true)
  [ "$runs" = "$boots" ] || problems+=("wineboot ran $runs times (want $boots)")
  for expectation in $expected; do
    prefix=$OLTERO_WINE_DIR/${expectation%%=*} state=${expectation#*=}
    runs=$(stand_in_runs "wineserver -k in $prefix")
    case $state in
      new:*)
        [ -e "$prefix/system.reg" ] && [ ! -e "$prefix/.mark" ] &&
          [ "$(held "$prefix/.oltero-recipe")" = "$(_wine_recipe) ${state#new:}" ] &&
          [ "$runs" = "${had[$prefix]:-0}" ]
        ;;
      kept) [ -e "$prefix/.mark" ] ;;
      gone) [ ! -e "$prefix" ] && [ "$runs" = "${had[$prefix]:-0}" ] ;;
      template) [ "$(held "$prefix/.oltero-recipe")" = "$(_wine_recipe) ${prefix##*/}" ] ;;
      there) [ -e "$prefix/system.reg" ] ;;
    esac || problems+=("${expectation%%=*} is not $state: stamp [$(held "$prefix/.oltero-recipe")]," \
      "mark $([ -e "$prefix/.mark" ] && echo yes || echo no), server ended $runs times")
  done
  report "$name" "${problems[@]}"
}

# The prefix other with the stamp of another recipe's base template (a
# file of its own: the one it has is a hard link to its template's).
stale_stamp() {
  rm "$OLTERO_WINE_DIR/other/.oltero-recipe" && echo "0123 base" >"$OLTERO_WINE_DIR/other/.oltero-recipe"
}

#    name                                           wine before  call                              boots expected
step "the first prefix makes the base template"     9.0  -       "wine_prefix tests base"          1     "tests=new:base"
step "the same prefix once more is kept"            9.0  -       "wine_prefix tests base"          0     "tests=kept"
step "another prefix of the same template"          9.0  -       "wine_prefix other base"          0     "other=new:base tests=kept"
step "a copy of the desktop template"               9.0  -       "wine_prefix desk desktop"        0     "desk=new:desktop tests=kept other=kept"
step "a prefix to be a copy of another template"    9.0  -       "wine_prefix tests desktop"       0     "tests=new:desktop desk=kept other=kept"
step "a copy whose stamp is another"                9.0  stale_stamp "wine_prefix other base"      0     "other=new:base tests=kept desk=kept"
step "a fresh prefix, though current"               9.0  -       "wine_fresh_prefix desk desktop"  0     "desk=new:desktop tests=kept other=kept"
step "a fresh prefix in a folder of its own"        9.0  -       "wine_fresh_prefix isolated/a substitute" 0 "isolated/a=new:substitute desk=kept"
step "a new wine: the templates anew, copies gone"  9.1  -       "wine_prefix other base"          1     "other=new:base tests=gone desk=gone isolated=gone ../templates/$r91/base=template ../templates/$r90/base=there ../templates/$r90/substitute=there"
step "the desktop template anew on the new base"    9.1  -       "wine_prefix tests desktop"       0     "tests=new:desktop other=kept"

# Under the lock the copy's stamp is read once more: a caller that waited
# there while another made the copy keeps it.
: >"$OLTERO_WINE_DIR/tests/.mark"
_wine_lock "$OLTERO_WINE_DIR" _wine_refresh "$OLTERO_WINE_TEMPLATES/$r91/desktop" "$OLTERO_WINE_DIR/tests"
[ -e "$OLTERO_WINE_DIR/tests/.mark" ] || report "a current copy, the lock held" "made afresh"

# link_case FILE WHOSE: FILE of the prefix other, a copy of the base
# template, is the template's own file, a hard link (shared), or a copy of
# its own (own), as wine writes to it in place; either way it holds the same.
link_case() {
  local copy=$OLTERO_WINE_DIR/other/$1 template=$OLTERO_WINE_TEMPLATES/$r91/base/$1 whose=own
  [ "$copy" -ef "$template" ] && whose=shared
  if [ "$whose" != "$2" ] || ! cmp -s "$copy" "$template"; then
    report "the copy's $1" "$whose (want $2), the same as the template's: $(cmp "$copy" "$template" 2>&1 || true)"
  fi
}

#         file                                  whose
link_case system.reg                            own
link_case user.reg                              own
link_case userdef.reg                           own
link_case .update-timestamp                     own
link_case .oltero-recipe                        shared
link_case drive_c/windows/system32/kernel32.dll shared

# Another clone makes no template of the same recipe, and its copy is made
# of the same files.
OLTERO_WINE_DIR=$work/clone-b
step "another clone: the templates it shares"       9.1  -       "wine_prefix tests base"          0     "tests=new:base"
[ "$OLTERO_WINE_DIR/tests/drive_c/windows/system32/kernel32.dll" -ef "$OLTERO_WINE_TEMPLATES/$r91/base/drive_c/windows/system32/kernel32.dll" ] ||
  report "another clone's copy" "not of the shared template's files"

# A clone that keeps its templates, with them and a copy in the layout of
# old, one template for every recipe: those go as it makes its own.
export OLTERO_WINE_DIR=$work/clone-c OLTERO_WINE_TEMPLATES=$work/clone-c/templates
for dir in templates/base templates/desktop tests; do
  mkdir -p "$OLTERO_WINE_DIR/$dir" && : >"$OLTERO_WINE_DIR/$dir/system.reg"
done
step "a clone's own templates, the old layout gone" 9.1  -       "wine_prefix tests base"          1     "tests=new:base templates/$r91/base=template templates/base=gone templates/desktop=gone"
step "a clone's own templates anew, the old ones gone" 9.2 -     "wine_prefix tests base"          1     "tests=new:base templates/$r92/base=template templates/$r91=gone"

finish
