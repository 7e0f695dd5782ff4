# Harness of the tests that drive the real programs in tmux, as a user at an 80 x 25 terminal
# would. Source it from a test script; it needs KORVELIN_BIN_DIR (set by korvelin_tmux_test).
#
#   tmux_start NAME command...    a detached 80 x 25 session NAME running the command in
#                                 $KORVELIN_BIN_DIR, its printer at a fresh file whose path is in
#                                 $TMUX_PRN; KORVELIN_DISPLAY is passed on when set
#   tmux_keys NAME keys...        tmux send-keys syntax: Up Down Enter Escape F12 BSpace C-c "text"
#   tmux_wait NAME TEXT [SECS]    waits until the screen shows TEXT (default 60 s); otherwise
#                                 prints the screen to stderr and ends the script with 1
#   tmux_screen NAME              the screen as text
#   tmux_stop NAME                ends the session
#   tmux_resize NAME COLS ROWS    resizes the window
#   tmux_printer                  the printer bytes of the last session, code page 437 as UTF-8
#   tmux_wait_printer TEXT [SECS] waits until the printer output holds TEXT, like tmux_wait
#   tmux_printer_count BYTES      how often BYTES stand in the printer output
#   tmux_wait_printer_count BYTES N [SECS]
#                                 waits until BYTES stand N times in the printer output
#   tmux_enter NAME COUNT         Enter COUNT times
#   tmux_order_data NAME          the order-data form, once it shows, left with its presets, then
#                                 H at the question whether to correct
#
# Every session runs on a server of its own socket, so a user's tmux is never touched; the
# server and the files go when the script exits (this sets the EXIT trap).

: "${KORVELIN_BIN_DIR:?KORVELIN_BIN_DIR must name the folder of the programs}"

_tmux_dir=$(mktemp -d "${TMPDIR:-/tmp}/korvelin-tmux.XXXXXX")
_tmux_socket="$_tmux_dir/socket"
cat >"$_tmux_dir/tmux.conf" <<'EOF'
set -g default-terminal screen-256color
set -g default-size 80x25
set -g status off
set -g remain-on-exit on
EOF

_tmux() { env -u TMUX tmux -u -S "$_tmux_socket" -f "$_tmux_dir/tmux.conf" "$@"; }

_tmux_cleanup() {
  _tmux kill-server >/dev/null 2>&1 || true
  rm -rf "$_tmux_dir"
}
trap _tmux_cleanup EXIT

TMUX_PRN=
export TMUX_PRN

tmux_start() {
  local name=$1
  shift
  TMUX_PRN=$(mktemp "$_tmux_dir/printer.XXXXXX")
  _tmux new-session -d -s "$name" -x 80 -y 25 -c "$KORVELIN_BIN_DIR" \
    -e "KORVELIN_PRINTER=$TMUX_PRN" -e "KORVELIN_DISPLAY=${KORVELIN_DISPLAY:-}" \
    -e LANG=C.UTF-8 -e LC_CTYPE=C.UTF-8 -e LC_ALL= "$@"
}

tmux_keys() {
  local name=$1
  shift
  _tmux send-keys -t "$name" "$@"
}

tmux_screen() { _tmux capture-pane -p -t "$1"; }

tmux_stop() { _tmux kill-session -t "$1" >/dev/null 2>&1 || true; }

tmux_resize() { _tmux resize-window -t "$1" -x "$2" -y "$3"; }

tmux_wait() {
  local name=$1 text=$2 secs=${3:-60} screen
  local end=$((SECONDS + secs))
  while :; do
    if ! screen=$(tmux_screen "$name" 2>&1); then
      echo "tmux_wait: no session $name ($screen)" >&2
      exit 1
    fi
    [[ $screen == *"$text"* ]] && return 0
    ((SECONDS < end)) || break
    sleep 0.2
  done
  {
    echo "tmux_wait: \"$text\" did not show on $name within $secs s; the screen:"
    echo "$screen"
  } >&2
  exit 1
}

tmux_printer() { tr -d '\000' <"$TMUX_PRN" | iconv -f CP437 -t UTF-8; }

tmux_wait_printer() {
  local text=$1 secs=${2:-60} out
  local end=$((SECONDS + secs))
  while :; do
    out=$(tmux_printer)
    [[ $out == *"$text"* ]] && return 0
    ((SECONDS < end)) || break
    sleep 0.2
  done
  {
    echo "tmux_wait_printer: \"$text\" not printed within $secs s; the printer got:"
    echo "$out"
  } >&2
  exit 1
}

tmux_printer_count() { grep -aoF "$1" "$TMUX_PRN" | wc -l; }

tmux_wait_printer_count() {
  local bytes=$1 count=$2 secs=${3:-60}
  local end=$((SECONDS + secs))
  until [ "$(tmux_printer_count "$bytes")" -ge "$count" ]; do
    if ((SECONDS >= end)); then
      echo "tmux_wait_printer_count: $(tmux_printer_count "$bytes") of $count within $secs s" >&2
      exit 1
    fi
    sleep 0.2
  done
}

tmux_enter() {
  local k
  for ((k = 0; k < $2; k++)); do tmux_keys "$1" Enter; done
}

tmux_order_data() {
  tmux_wait "$1" "EINGABE DER AUFTRAGSDATEN"
  tmux_keys "$1" Enter
  tmux_wait "$1" "Bezeichnung"
  tmux_enter "$1" 3
  tmux_wait "$1" "(K)orrigieren, (H)auptmenue"
  tmux_keys "$1" H
}
