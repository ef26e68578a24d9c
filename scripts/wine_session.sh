# Sourced by the scripts that run Windows programs under wine: a wine prefix
# of the build's own, a virtual X display and a running wine server, and
# wine_session_end to stop what was started (meant for an EXIT trap).

# wine_prefix DIR: uses the wine prefix DIR (an absolute path), making it
# first if needed, without the Mono and Gecko installers.
wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8
  if [ -f "$WINEPREFIX/system.reg" ]; then
    return 0
  fi
  echo "Making the wine prefix $WINEPREFIX"
  local log=$WINEPREFIX.log
  if ! wineboot -i </dev/null >"$log" 2>&1 || ! wineserver -w; then
    cat "$log" >&2
    echo "Could not make the wine prefix $WINEPREFIX" >&2
    return 1
  fi
}

# windows_fonts: gives the prefix the bitmap fonts of a Windows installation
# (Debian's fonts-wine) and registers the Cyrillic "MS Sans Serif", as a
# Windows with Cyrillic support has it. Without it wine draws the program's
# texts in a wider substitute face.
windows_fonts() {
  cp /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/" &&
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
      /v 'MS Sans Serif (Cyrillic)' /d sserifer.fon /f </dev/null >/dev/null 2>&1 &&
    wineserver -w  # the registry is written and the server gone before what follows
}

# virtual_display: starts Xvfb on a free display number and exports DISPLAY.
virtual_display() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" </dev/null >/dev/null 2>&1 &
  OLTERO_XVFB_PID=$!
  local tries
  for ((tries = 0; tries < 200; tries++)); do
    if [ -s "$number_file" ]; then
      export DISPLAY=":$(head -n 1 "$number_file")"
      rm -f "$number_file"
      echo "Virtual display $DISPLAY"
      return 0
    fi
    if ! kill -0 "$OLTERO_XVFB_PID" 2>/dev/null; then
      break
    fi
    sleep 0.1
  done
  rm -f "$number_file"
  echo "Could not start Xvfb" >&2
  return 1
}

# wine_server: starts the wine server of the prefix for good and warms it up,
# so that the programs run after it start at once.
wine_server() {
  wineserver -p
  OLTERO_WINESERVER=yes
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

wine_session_end() {
  if [ -n "${OLTERO_WINESERVER:-}" ]; then
    wineserver -k 2>/dev/null || true
    OLTERO_WINESERVER=
  fi
  if [ -n "${OLTERO_XVFB_PID:-}" ]; then
    kill "$OLTERO_XVFB_PID" 2>/dev/null || true
    wait "$OLTERO_XVFB_PID" 2>/dev/null || true
    OLTERO_XVFB_PID=
  fi
}
