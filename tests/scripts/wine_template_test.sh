#!/usr/bin/env bash
# How scripts/wine_prefixes.sh makes a template (wine_template): begun
# afresh, in no prefix left from before, when wineboot fails or leaves a
# half-made prefix, each failed attempt counted and its log shown, given up
# after three; stamped only once whole; what each of the three templates
# holds; two callers at once, of one clone or of two, make a template once;
# and where the templates live. Wine is played by the stand-in of
# tests/scripts/wine_stand_in.sh.
set -euo pipefail
source "$(dirname "$0")/cases.sh"
export OLTERO_WINE_DIR=$work/wine OLTERO_WINE_TEMPLATES=$work/templates
source "$(dirname "$0")/../../scripts/wine_prefixes.sh"
source "$(dirname "$0")/wine_stand_in.sh"
templates=$OLTERO_WINE_TEMPLATES/$(_wine_recipe)

# fresh: no prefixes or templates at all, and the stand-in as at first.
fresh() {
  rm -rf "$OLTERO_WINE_DIR" "$OLTERO_WINE_TEMPLATES" "$work/other-clone"
  stand_in_reset
}

# attempt_case NAME "BEHAVIOURS" STATUS RUNS: with wineboot's runs behaving
# so, making the base template from nothing ends with STATUS after RUNS runs
# of wineboot, each in a prefix of its own that was not there before; every
# failed attempt is counted, its own log shown once and its wine server
# ended; the template is there, stamped, only when the status is 0, and
# no half-made prefix stays (the log of the last failed attempt does).
attempt_case() {
  local name=$1 behaviours=$2 status=$3 runs=$4 got_status=0 failed run shown want problems=()
  local template=$templates/base
  fresh
  tr ' ' '\n' <<<"$behaviours" >"$OLTERO_WINE_STAND_IN/boots"
  wine_template base >"$work/stdout" 2>"$work/stderr" || got_status=$?
  failed=$((status == 0 ? runs - 1 : runs))
  [ "$got_status" = "$status" ] || problems+=("status $got_status (want $status)")
  shown=$(stand_in_runs "wine wineboot -i in $template.new")
  [ "$shown" = "$runs" ] || problems+=("wineboot ran $shown times (want $runs)")
  [ ! -s "$OLTERO_WINE_STAND_IN/used" ] ||
    problems+=("wineboot began in a prefix there before: $(held "$OLTERO_WINE_STAND_IN/used")")
  for ((run = 1; run <= runs + 1; run++)); do
    want=$((run <= failed ? 1 : 0))
    shown=$(grep -cx "wineboot run $run" "$work/stderr" || true)
    [ "$shown" = "$want" ] || problems+=("the log of run $run shown $shown times (want $want)")
    shown=$(grep -cxF "Attempt $run of 3 to make the wine prefix $template failed (its log above)" \
      "$work/stderr" || true)
    [ "$shown" = "$want" ] || problems+=("attempt $run said failed $shown times (want $want)")
  done
  shown=$(stand_in_runs "wineserver -k in $template.new")
  [ "$shown" = "$failed" ] || problems+=("the server of a failed attempt ended $shown times (want $failed)")
  if [ "$status" = 0 ]; then
    [ "$(held "$template/.oltero-recipe")" = "$(_wine_recipe) base" ] ||
      problems+=("the template's stamp is [$(held "$template/.oltero-recipe")]")
    [ "$(held "$work/stdout")" = "$template" ] || problems+=("printed [$(held "$work/stdout")]")
    [ ! -e "$template.new.log" ] || problems+=("the log is left")
  else
    [ ! -e "$template" ] || problems+=("a template is there")
    grep -qxF "Could not make the wine prefix $template" "$work/stderr" || problems+=("no word of giving up")
  fi
  [ ! -e "$template.new" ] || problems+=("the attempt's prefix is left")
  report "$name" "${problems[@]}"
}

#            name                                       wineboot's runs          status runs
attempt_case "wineboot makes it at once"                "ok"                     0      1
attempt_case "wineboot fails once"                      "fails ok"               0      2
attempt_case "wineboot leaves a half-made prefix once"  "no-fonts ok"            0      2
attempt_case "the registry refuses a value once"        "reg-fails ok"           0      2
attempt_case "wineboot fails twice"                     "fails no-fonts ok"      0      3
attempt_case "every attempt fails"                      "fails no-fonts fails"   1      3
attempt_case "no fourth attempt"                        "fails fails fails ok"   1      3

# What each template holds, made from nothing, each from the one before:
# content_case TEMPLATE FILE CHECK [TEXT]: FILE of TEMPLATE is there
# (CHECK there) or not (gone), holds the line TEXT (has) or no such line
# (lacks), or is TEXT with the recipe before it (stamp).
fresh
wine_template substitute >/dev/null 2>"$work/stderr" || report "making the substitute template" "$(cat "$work/stderr")"
recipe=$(_wine_recipe)
content_case() {
  local template=$1 file=$templates/$1/$2 check=$3 text=${4:-} holds=no
  [ -e "$file" ] && grep -qxF -- "$text" "$file" && holds=yes
  case $check in
    there) [ -e "$file" ] ;;
    gone) [ ! -e "$file" ] ;;
    has) [ "$holds" = yes ] ;;
    lacks) [ -e "$file" ] && [ "$holds" = no ] ;;
    stamp) [ "$(held "$file")" = "$recipe $text" ] ;;
  esac || report "$template: $2 $check $text" "it holds [$(held "$file")]"
}

system32=drive_c/windows/system32 fonts=drive_c/windows/Fonts
cyrillic='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts MS Sans Serif (Cyrillic)=sserifer.fon'
#            template    file                        check  text
content_case base        .oltero-recipe              stamp  base
content_case base        $system32/kernel32.dll      there
content_case base        $system32/msvcp140.dll      gone
content_case base        $system32/msvcr120.dll      gone
content_case base        $system32/d3dx9_43.dll      gone
content_case base        $system32/d3dcompiler_47.dll gone
content_case base        $system32/xaudio2_7.dll     gone
content_case base        $system32/xactengine3_7.dll gone
content_case base        $system32/x3daudio1_7.dll   gone
content_case base        $system32/xapofx1_5.dll     gone
content_case base        $system32/mshtml.dll        gone
content_case base        $fonts/marlett.ttf          there
content_case base        $fonts/sserife.fon          there
content_case base        $fonts/tahoma.ttf           there
content_case base        system.reg                  has    "$cyrillic"
content_case base        user.reg                    has    'HKCU\Software\Wine\WineDbg ShowCrashDialog=0'
content_case base        user.reg                    lacks  'HKCU\Software\Wine\Explorer Desktop=Default'
content_case desktop     .oltero-recipe              stamp  desktop
content_case desktop     user.reg                    has    'HKCU\Software\Wine\Explorer Desktop=Default'
content_case desktop     user.reg                    has    'HKCU\Software\Wine\Explorer\Desktops Default=800x600'
content_case desktop     user.reg                    has    'HKCU\Software\Wine\WineDbg ShowCrashDialog=0'
content_case desktop     $fonts/sserife.fon          there
content_case desktop     system.reg                  has    "$cyrillic"
content_case substitute  .oltero-recipe              stamp  substitute
content_case substitute  user.reg                    has    'HKCU\Software\Wine\Explorer Desktop=Default'
content_case substitute  $fonts/marlett.ttf          there
content_case substitute  $fonts/sserife.fon          gone
content_case substitute  $fonts/sserifer.fon         gone
content_case substitute  $fonts/tahoma.ttf           gone
content_case substitute  system.reg                  lacks  "$cyrillic"

# Two callers at once: the first holds the lock while its wineboot waits,
# until the second has come to the lock (a stand-in for flock notes who asks
# for it) or has run wineboot itself; then both end, and wineboot ran once.
cat >"$OLTERO_WINE_STAND_IN/bin/flock" <<'STANDIN'
#!/usr/bin/env bash
set -euo pipefail
echo "flock $*" >>"$OLTERO_WINE_STAND_IN/locks"
exec /usr/bin/flock "$@"
STANDIN
chmod +x "$OLTERO_WINE_STAND_IN/bin/flock"

# await PID COUNT FILE PATTERN...: waits until FILE has COUNT lines that
# match PATTERN (one of the PATTERN FILE pairs) or the process PID has ended;
# up to a minute, a guard against a wait that never ends.
await() {
  local pid=$1 count=$2 file pattern next _
  shift 2
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || return 0
    for ((pattern = 1; pattern < $#; pattern += 2)); do
      file=${!pattern}
      next=$((pattern + 1))
      [ "$(grep -c -- "${!next}" "$file" || true)" -lt "$count" ] || return 0
    done
    sleep 0.1
  done
}

# two_callers NAME DIR: the second caller's prefixes are in DIR (that of
# the first, or another clone's).
two_callers() {
  local name=$1 calls=$OLTERO_WINE_STAND_IN/calls locks=$OLTERO_WINE_STAND_IN/locks
  local first second first_status=0 second_status=0 runs problems=()
  fresh
  echo waits >"$OLTERO_WINE_STAND_IN/boots"
  : >"$locks"
  wine_template base >"$work/first" 2>"$work/first.log" &
  first=$!
  await "$first" 1 "$calls" '^wine wineboot'
  OLTERO_WINE_DIR=$2 wine_template base >"$work/second" 2>"$work/second.log" &
  second=$!
  await "$second" 2 "$locks" '^flock' "$calls" '^wine wineboot'
  : >"$OLTERO_WINE_STAND_IN/go"
  wait "$first" || first_status=$?
  wait "$second" || second_status=$?
  [ "$first_status$second_status" = 00 ] ||
    problems+=("statuses $first_status and $second_status: $(held "$work/first.log") and $(held "$work/second.log")")
  [ "$(held "$work/first")" = "$templates/base" ] && [ "$(held "$work/second")" = "$templates/base" ] ||
    problems+=("they printed [$(held "$work/first")] and [$(held "$work/second")]")
  runs=$(grep -c '^wine wineboot' "$calls" || true)
  [ "$runs" = 1 ] || problems+=("wineboot ran $runs times")
  [ "$(held "$templates/base/.oltero-recipe")" = "$(_wine_recipe) base" ] || problems+=("no stamp")
  report "$name" "${problems[@]}"
}
two_callers "two callers of one clone at once" "$OLTERO_WINE_DIR"
two_callers "two clones at once" "$work/other-clone"
rm "$OLTERO_WINE_STAND_IN/bin/flock"

# Where the templates live: where_case NAME SETTINGS WHERE: with the
# variables SETTINGS (NAME=VALUE ...; OLTERO_WINE_TEMPLATES unset unless
# named), a clone's templates of a recipe are in the recipe's folder in the
# folder WHERE.
where_case() {
  local name=$1 where=$3 got settings
  read -r -a settings <<<"$2"
  fresh
  got=$(
    unset OLTERO_WINE_TEMPLATES XDG_CACHE_HOME
    export "${settings[@]}"
    _wine_templates 0123
  ) || true
  [ "$got" = "$where/0123" ] || report "$name" "in [$got]"
}
# A home folder on a file system of its own, where one is at hand.
shm=$(mktemp -d /dev/shm/oltero-templates-test.XXXXXX 2>/dev/null) || true
test_cleanup() { rm -rf ${shm:+"$shm"}; }
other_fs=
if [ -n "$shm" ] && [ "$(stat -c %d "$shm")" != "$(stat -c %d "$work")" ]; then
  other_fs=$shm
fi
#          name                               settings                                          where
where_case "shared under the home folder"     "HOME=$work/home"                                 "$work/home/.cache/oltero/wine-templates"
where_case "shared under XDG_CACHE_HOME"      "HOME=$work/home XDG_CACHE_HOME=$work/cache"      "$work/cache/oltero/wine-templates"
where_case "kept in the clone when asked"     "OLTERO_WINE_TEMPLATES=$work/wine/templates"      "$work/wine/templates"
if [ -n "$other_fs" ]; then
  where_case "in the clone, the home folder on another file system" \
                                              "HOME=$other_fs"                                  "$work/wine/templates"
fi

finish
