#!/usr/bin/env bash
# kerbo_1 in a real terminal: a computation with the presets, the listing on screen and printer,
# the picture on screen and printer, then the way out to the program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"

S=kerbo1
tmux_start "$S" ./kerbo_1

tmux_wait "$S" "Bitte wählen Sie (1/2/3/4/5/6) :"
tmux_keys "$S" 1
tmux_wait "$S" "EINGABE DER SYSTEMDATEN"
tmux_enter "$S" 6
tmux_wait "$S" "EINGABE DER AUFTRAGSDATEN"
tmux_enter "$S" 4
tmux_wait "$S" "(K)orrigieren, (H)auptmenue [ K/H ] :"
tmux_keys "$S" H
tmux_wait "$S" "Neuen Anschnitt berechnen"

# the listing: value page, two coordinate pages, back to the menu
tmux_keys "$S" 3
tmux_wait "$S" "***  ANSCHNITT ***"
tmux_wait "$S" "Abwicklungslänge       U2 :    939 mm"
tmux_keys "$S" x
tmux_wait "$S" "X (12) ="
tmux_keys "$S" x
tmux_wait "$S" "X (24) ="
tmux_wait "$S" "Hauptmenue [ H ] :"
tmux_keys "$S" h
tmux_wait "$S" "Neuen Anschnitt berechnen"

tmux_keys "$S" 5
tmux_wait "$S" "Neuen Anschnitt berechnen"

# the picture on the screen, then on the printer
tmux_keys "$S" 2
tmux_wait "$S" "Abwicklung des Anschlussrohres"
tmux_wait "$S" "Blechtafelgroesse : 939* 400"
tmux_wait "$S" "Bitte Taste druecken !"
tmux_keys "$S" x
tmux_wait "$S" "Neuen Anschnitt berechnen"
tmux_keys "$S" 4
tmux_wait "$S" "**** Drucker einschalten ****"
tmux_keys "$S" x
tmux_wait "$S" "Neuen Anschnitt berechnen"

# leave: the program menu, or the error display when it is not built
tmux_keys "$S" 6
if [ -x "$KORVELIN_BIN_DIR/lenkpult" ]; then
  tmux_wait "$S" "KORVELIN"
else
  tmux_wait "$S" "Fehler =  53"
  tmux_wait "$S" "Neuen Anschnitt berechnen"
fi

# the listing, then the picture's bit-image lines
grep -aq "ANSCHNITT rund/rund" "$TMUX_PRN"
grep -aq "X(24) =    939 mm      Y(24) =     79 mm" "$TMUX_PRN"
LC_ALL=C grep -aqF $'\x1b*' "$TMUX_PRN"
listing=$(LC_ALL=C grep -abo "ANSCHNITT rund/rund" "$TMUX_PRN" | head -1 | cut -d: -f1)
picture=$(LC_ALL=C grep -abo $'\x1b\\*' "$TMUX_PRN" | head -1 | cut -d: -f1)
[ "$listing" -lt "$picture" ]
tmux_stop "$S"

# The monochrome picture printout, a statement a bit-image line, read through a pipe as one
# stream: the same bytes as the same printout into a file.
mono_picture() {
  KORVELIN_DISPLAY=mono tmux_start "$1" env KORVELIN_PRINTER="$2" ./kerbo_1
  tmux_wait "$1" "Bitte wählen Sie (1/2/3/4/5/6) :"
  tmux_keys "$1" 1
  tmux_wait "$1" "EINGABE DER SYSTEMDATEN"
  for _ in 1 2 3 4 5 6 7 8 9 10; do tmux_keys "$1" Enter; done
  tmux_wait "$1" "(K)orrigieren, (H)auptmenue [ K/H ] :"
  tmux_keys "$1" H
  tmux_wait "$1" "Neuen Anschnitt berechnen"
  tmux_keys "$1" 4
  tmux_wait "$1" "**** Drucker einschalten ****"
  tmux_keys "$1" x
  tmux_wait "$1" "Neuen Anschnitt berechnen"
  tmux_stop "$1"
}
work=$(dirname "$TMUX_PRN")
mkfifo "$work/lpt"
cat "$work/lpt" >"$work/piped" &
reader=$!
trap 'kill "$reader" 2>/dev/null || true; _tmux_cleanup' EXIT
mono_picture mono_pipe "$work/lpt"
for _ in $(seq 300); do kill -0 "$reader" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$reader" 2>/dev/null; then kill "$reader"; echo "the printer pipe was never closed"; exit 1; fi
mono_picture mono_file "$work/filed"
[ "$(head -c 4 "$work/filed" | od -An -tx1 | tr -d ' \n')" = 1b401b4f ] || { echo "no picture in the file"; exit 1; }
cmp "$work/filed" "$work/piped" || { echo "the printout through the pipe came out cut"; exit 1; }
echo "kerbo_1 in tmux: ok"
