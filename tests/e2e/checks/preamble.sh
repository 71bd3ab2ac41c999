# What every check and benchmark that starts the game shares (sourced, by sh or bash): its folder,
# the player's home inside it, a virtual X display and a window manager, and their cleanup whatever
# the outcome (an error, a failed check, Ctrl+C or ctest's timeout).
#   game_folder WORK     WORK made anew as $work (none given: a new temporary folder); removed at
#                        the end unless KEEP is set in the environment or keep_folder was called
#   keep_folder          $work stays after the end (a benchmark's output)
#   player_home          HOME and the XDG folders inside $work/home (the layout a desktop gives:
#                        ~/.local/share, ~/.config, ~/.cache, ~/.local/state, ~/Pictures), so that
#                        nothing of the run lands in a real home
#   at_exit COMMAND      a cleanup step for the end, run before the folder goes (the last one first)
#   virtual_display SIZE a virtual X display (Xvfb) of SIZE (WxH, 24 bits a pixel) on a free
#                        number, DISPLAY naming it, ended at the end (or when the next one starts,
#                        or at display_down)
#   window_manager [WM]  openbox (or WM) on that display, ended with it
#   fail MESSAGE...      the check's report on stderr, named by its script; with a display up, its
#                        picture as $work/failed.xwd; the tail of $work/game.log when there is one;
#                        exit 1

work="${work:-}" _qv_folder="" _qv_display_before="" _qv_keep="${KEEP:-}" _qv_steps="" _qv_xvfb="" _qv_wm=""

_qv_end() {
  _qv_code=$?
  # IFS holds a newline only: one step a line.
  _qv_old_ifs=$IFS
  IFS='
'
  for _qv_step in $_qv_steps; do eval "$_qv_step" || true; done
  IFS=$_qv_old_ifs
  _qv_steps=""
  display_down
  # Only the folder game_folder made.
  if [ -n "$_qv_folder" ] && [ -z "$_qv_keep" ]; then
    chmod -R u+w "$_qv_folder" 2>/dev/null || true
    rm -rf "$_qv_folder"
  fi
  return $_qv_code
}
trap _qv_end EXIT
# A signal ends the script through its exit, so that the cleanup runs.
trap 'exit 130' INT
trap 'exit 143' TERM

game_folder() {
  if [ -n "${1:-}" ]; then
    work="$1"
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
    mkdir -p "$work"
  else
    work="$(mktemp -d "${TMPDIR:-/tmp}/qv-check.XXXXXX")"
  fi
  work="$(cd "$work" && pwd)"
  _qv_folder="$work"
}

keep_folder() { _qv_keep=1; }

player_home() {
  export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
  export XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state"
  export XDG_PICTURES_DIR="$work/home/Pictures"
  mkdir -p "$HOME"
}

at_exit() {
  _qv_steps="$1
$_qv_steps"
}

virtual_display() {
  display_down
  rm -f "$work/display.number"
  # -displayfd: the server takes the first free number and writes it once it takes connections.
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display.number" >>"$work/xvfb.log" 2>&1 &
  _qv_xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display.number" ] && break
    kill -0 "$_qv_xvfb" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/display.number" ] || fail "no virtual display: $(tail -n 3 "$work/xvfb.log")"
  _qv_display_before="${DISPLAY:-}"
  DISPLAY=":$(head -n 1 "$work/display.number")"
  export DISPLAY
}

window_manager() {
  "${1:-openbox}" >>"$work/wm.log" 2>&1 &
  _qv_wm=$!
  sleep 1
}

# display_down: the display and its window manager ended now, DISPLAY as it was before.
display_down() {
  [ -n "$_qv_wm" ] && { kill "$_qv_wm" 2>/dev/null; wait "$_qv_wm" 2>/dev/null; }
  if [ -n "$_qv_xvfb" ]; then
    kill "$_qv_xvfb" 2>/dev/null
    wait "$_qv_xvfb" 2>/dev/null
    if [ -n "$_qv_display_before" ]; then export DISPLAY="$_qv_display_before"; else unset DISPLAY; fi
  fi
  _qv_wm="" _qv_xvfb=""
  return 0
}

fail() {
  echo "$(basename "$0"): $*" >&2
  if [ -n "$_qv_xvfb" ]; then xwd -root -silent -out "$work/failed.xwd" 2>/dev/null || true; fi
  if [ -n "$work" ] && [ -s "$work/game.log" ]; then tail -n 20 "$work/game.log" >&2; fi
  exit 1
}
