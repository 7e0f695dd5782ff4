#!/usr/bin/env bash
# The terminal front end as a user meets it, through a small program: glyphs and colours, the
# codes of the keys, the hardcopy key, graphics as braille, a terminal that is too small, the
# cursor at a key prompt, a printer that stops taking bytes, terminals that cannot show the
# screen, and every way out giving the terminal back as it was.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"

fixture="$KORVELIN_BIN_DIR/../tests/termfix"
[[ -x $fixture ]] || { echo "missing $fixture" >&2; exit 1; }

fail() { { echo "FAIL: $*"; tmux_screen t; } >&2; exit 1; }
expect_screen() { [[ $(tmux_screen t) == *"$1"* ]] || fail "screen lacks \"$1\""; }

tmux_start t env PS1='$ ' bash --norc --noprofile
tmux_wait t '$'
work=$(dirname "$TMUX_PRN")

# --- text, glyphs, colours ---------------------------------------------------------------------
tmux_keys t "stty -g >$work/stty.before; $fixture; echo rc=\$?" Enter
tmux_wait t "Grüße: äöü ÄÖÜ ß ╔═╗ │█│ ☺"
expect_screen "Ausstattung 32"
# the first row in bright yellow on blue
row1=$(_tmux capture-pane -p -e -t t -S 0 -E 0)
[[ $row1 == *$'\e[93m'* || $row1 == *'38;5;11m'* ]] || fail "row 1 not bright yellow: ${row1@Q}"
[[ $row1 == *$'\e[44m'* || $row1 == *'48;5;4m'* ]] || fail "row 1 not on blue: ${row1@Q}"

# --- keys as the program receives them --------------------------------------------------------
n=0
while read -r key code; do
  tmux_keys t "$key"
  n=$((n + 1))
  tmux_wait t "Zahl: $n" 10
  [[ $(tmux_screen t) == *"Taste: $code"$'\n'* ]] || fail "$key did not arrive as $code"
done <<'EOF'
Up 0+72
Down 0+80
Left 0+75
Right 0+77
Home 0+71
End 0+79
IC 0+82
DC 0+83
PPage 0+73
NPage 0+81
F1 0+59
F10 0+68
Enter 13
BSpace 8
Tab 9
Escape 27
a 97
ä 132
ß 225
Ü 154
EOF

# --- hardcopy: F12 and Ctrl-P print the screen and do not reach the program -------------------
tmux_keys t F12 x
n=$((n + 1))
tmux_wait t "Zahl: $n" 10
expect_screen "Taste: 120"
[[ $(tmux_printer) == *"Grüße: äöü ÄÖÜ ß ╔═╗ │█│"*"Zahl: $((n - 1))"* ]] || fail "F12 printed $(tmux_printer)"
tmux_keys t C-p y
n=$((n + 1))
tmux_wait t "Zahl: $n" 10
expect_screen "Taste: 121"
printed=$(tmux_printer)
[[ $(grep -c "Grüße" <<<"$printed") == 2 ]] || fail "Ctrl-P did not print"

# --- too small a terminal, then back -------------------------------------------------------
tmux_resize t 60 20
tmux_wait t "Bitte das Terminal auf mindestens 80 x 25 Zeichen vergrößern" 10
tmux_resize t 80 25
tmux_wait t "Grüße: äöü" 10
expect_screen "Zahl: $n"

# --- starting a program file: one that cannot run, then this one anew ------------------------
tmux_keys t b
n=$((n + 1))
tmux_wait t "Fehler 53" 10
expect_screen "Grüße: äöü"
expect_screen "Zahl: $n"
tmux_keys t r
for _ in $(seq 50); do [[ $(tmux_screen t) == *"Zahl:"* ]] || break; sleep 0.2; done
tmux_wait t "Grüße: äöü" 10
tmux_keys t k
tmux_wait t "Zahl: 1" 10
expect_screen "Taste: 107"

# --- graphics as braille, the text over it -----------------------------------------------------
tmux_keys t g
tmux_wait t "Grafik" 10
expect_screen "⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉"
before=$(stat -c %s "$TMUX_PRN")
tmux_keys t F12
for _ in $(seq 100); do (($(stat -c %s "$TMUX_PRN") > before)) && break; sleep 0.2; done
grep -q $'\e\\*' "$TMUX_PRN" || fail "the graphics page was not printed as bit image"
tmux_keys t q
tmux_wait t "rc=0" 10
[[ $(tmux_screen t) != *Grafik* ]] || fail "the program's screen stayed after its end"

# --- Ctrl-C ends it and the terminal is as before ------------------------------------------
tmux_keys t clear Enter
tmux_keys t "$fixture; echo rc=\$?; stty -g | cmp -s - $work/stty.before && echo TERMINAL-OK" Enter
tmux_wait t "Grüße" 10
tmux_keys t C-c
tmux_wait t "rc=130" 10
tmux_wait t "TERMINAL-OK" 10
[[ $(tmux_screen t) != *Grüße* ]] || fail "the program's screen stayed after Ctrl-C"

# --- a crash: the terminal given back before the program dies of its signal ---------------------
while read -r sig code; do
  rm -f "$work/pid"
  tmux_keys t clear Enter
  tmux_keys t "ulimit -c 0; $fixture $work/pid; echo rc=\$?; stty -g | cmp -s - $work/stty.before && echo TERMINAL-OK" Enter
  tmux_wait t "Grüße" 10
  kill -"$sig" "$(cat "$work/pid")"
  tmux_wait t "rc=$code" 10
  tmux_wait t "TERMINAL-OK" 10
  [[ $(tmux_screen t) == *"ulimit -c 0; $fixture"* ]] || fail "SIG$sig: the shell's screen did not come back"
  [[ $(tmux_screen t) != *Grüße* ]] || fail "the program's screen stayed after SIG$sig"
done <<'EOF'
SEGV 139
ABRT 134
FPE 136
ILL 132
EOF

# --- monochrome setting, a printer that is not ready ---------------------------------------
tmux_keys t clear Enter
tmux_keys t "KORVELIN_DISPLAY=mono KORVELIN_PRINTER=$work/no/such/lpt $fixture; echo rc=\$?" Enter
tmux_wait t "Ausstattung 48" 10
tmux_keys t F12 w
tmux_wait t "Zahl: 1" 10
expect_screen "Taste: 119"
tmux_keys t q
tmux_wait t "rc=0" 10

# --- a printer that stops taking bytes: error 25 after the time-out, an end signal at once -------
mkfifo "$work/lpt"
exec {stuck}<>"$work/lpt"  # the printer's reader: it holds the pipe open and never reads
rm -f "$work/pid"
tmux_keys t clear Enter
tmux_keys t "KORVELIN_PRINTER=$work/lpt $fixture $work/pid; echo rc=\$?; stty -g | cmp -s - $work/stty.before && echo TERMINAL-OK" Enter
tmux_wait t "Grüße" 10
tmux_keys t p
tmux_wait t "Fehler 25" 60
tmux_keys t k  # and the keys work again
tmux_wait t "Taste: 107" 10
tmux_keys t p  # the pipe is still full: this printout waits for the printer from the start
tmux_wait t "Drucken" 10
kill -TERM "$(cat "$work/pid")"
tmux_wait t "rc=143" 10
tmux_wait t "TERMINAL-OK" 10
exec {stuck}<&-

# --- a terminal that cannot place the cursor, and one that is not known --------------------------
for term in dumb no-such-terminal; do
  tmux_keys t clear Enter
  tmux_keys t "TERM=$term $fixture; echo rc=\$? $term" Enter
  tmux_wait t "rc=1 $term" 10
  expect_screen "Das Terminal lässt sich nicht einrichten (TERM prüfen)."
done

# --- a key prompt: the cursor stands after it before the program waits for the key -------------
# The program is stopped where it first sleeps waiting for a key; the screen then is what the
# user sees for the whole wait.
rm -f "$work/pid"
tmux_start a "$fixture" "$work/pid" ask
end=$((SECONDS + 10))
until [[ -s $work/pid ]]; do ((SECONDS < end)) || fail "the prompt program did not start"; sleep 0.01; done
pid=$(cat "$work/pid")
until [[ $(cut -d' ' -f3 "/proc/$pid/stat") == S && $(<"/proc/$pid/wchan") == do_sys_poll ]]; do
  ((SECONDS < end)) || fail "the prompt program never waited for a key ($(<"/proc/$pid/wchan"))"
done
kill -STOP "$pid"
# a title set through the same terminal: once it shows, everything drawn before it has arrived
printf '\e]2;%s\e\\' prompt-drawn >"$(_tmux display -p -t a '#{pane_tty}')"
until [[ $(_tmux display -p -t a '#{pane_title}') == prompt-drawn ]]; do
  ((SECONDS < end + 10)) || fail "the title did not arrive"
  sleep 0.05
done
cursor=$(_tmux display -p -t a '#{cursor_x},#{cursor_y}')
kill -CONT "$pid"
# "Weiter [ W ] :" at column 10 of row 12, the key's echo two places after it
[[ $cursor == "25,11" ]] || fail "the cursor stood at $cursor while the prompt waited"
tmux_keys a w
tmux_wait a "Grüße" 10
tmux_keys a q
tmux_stop a

# --- not a terminal ----------------------------------------------------------------------------
tmux_keys t clear Enter
tmux_keys t "$fixture </dev/null; echo rc=\$?" Enter
tmux_wait t "rc=1" 10
expect_screen "nur in einem Terminal"

# --- the terminal goes away: the program ends, with or without the hang-up signal ----------
for hup in "" "trap '' HUP;"; do
  rm -f "$work/pid"
  tmux_start h bash -c "$hup exec $fixture $work/pid"
  tmux_wait h "Grüße" 10
  pid=$(cat "$work/pid")
  tmux_stop h
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "the program outlived its terminal (${hup:-hang-up signal})"
  fi
done

tmux_stop t
echo "terminal front end: ok"
