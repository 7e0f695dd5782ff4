#!/usr/bin/env bash
# The round/conical cut in a real terminal: the presets computed, both halves viewed, the
# results listed and printed, the pictures printed, and the way back to the program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/pc/tests/tmux/lib.sh"

S=kerbo_2_tmux
trap 'tmux_stop $S' EXIT
tmux_start $S ./kerbo_2
tmux_wait $S "Bitte wählen Sie (1/2/3/4/5/6)"
tmux_keys $S 1
tmux_wait $S "EINGABE DER SYSTEMDATEN"
tmux_wait $S "Kegelwinkel"
for _ in 1 2 3 4 5 6 7; do tmux_keys $S Enter; done
tmux_wait $S "(NK=Nebenkegel)"
tmux_keys $S Enter
tmux_wait $S "Bezeichnung"
for _ in 1 2 3; do tmux_keys $S Enter; done
tmux_wait $S "(K)orrigieren, (H)auptmenue"
tmux_keys $S H
tmux_wait $S "Neuen Übergang berechnen"

# both halves, paged
tmux_keys $S 2
tmux_wait $S "Stutzenabwicklung 1. Haelfte"
tmux_wait $S "(Kurve 2)"
tmux_keys $S W
tmux_wait $S "Stutzenabwicklung 2. Haelfte"
tmux_keys $S W
tmux_wait $S "Bilder ausdrucken"

# the listing: input page, the coordinates of half 1 over two pages, back to the menu
tmux_keys $S 3
tmux_wait $S "*** EINGABEDATEN ***"
tmux_wait $S "D1 =   410 mm"
tmux_keys $S W
tmux_wait $S "Abwicklungskoord. der 1. Hälfte"
tmux_wait $S "X1( 0)=    0 mm"
tmux_keys $S Space
tmux_wait $S "X1(12)="
tmux_keys $S W
tmux_wait $S "Strahl  0/ 0:"
# a full page takes any key, H too; the prompt comes after the last line
tmux_keys $S H
tmux_wait $S "Strahl  6/ 6:"
tmux_keys $S Space
tmux_wait $S "Zurük [ Z ], Hauptmenue [ H ]"
tmux_keys $S H
tmux_wait $S "Programm beenden"

# the result printout
tmux_keys $S 4
tmux_wait $S "Drucker einschalten"
tmux_keys $S Space
tmux_wait $S "Neuen Übergang berechnen"
tmux_wait_printer "ANSCHNITT RUND/KONISCH"
tmux_wait_printer "( rauchrohrseitig )"
tmux_wait_printer "Abwicklungskoord. der 2. HÄLFTE"
head -c 2 "$TMUX_PRN" | cmp -s - <(printf '\033@') || { echo "printout does not start with the reset"; exit 1; }
[ "$(tail -c 3 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "0c0d0a" ] || { echo "no final page eject"; exit 1; }
[ "$(tr -cd '\014' <"$TMUX_PRN" | wc -c)" = 5 ] || { echo "not five page ejects"; exit 1; }
listing=$(wc -c <"$TMUX_PRN")

# the pictures: two, each after a reset, and a reset at the end
tmux_keys $S 5
tmux_wait $S "Drucker einschalten"
tmux_keys $S Space
tmux_wait $S "Neuen Übergang berechnen"
tmux_keys $S 7
tmux_wait $S "(1/2/3/4/5/6) :  0"
[ "$(wc -c <"$TMUX_PRN")" -gt $((listing + 1000)) ] || { echo "no pictures printed"; exit 1; }
[ "$(tail -c 2 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "1b40" ] || { echo "pictures do not end with a reset"; exit 1; }

tmux_keys $S 6
if [ -x "$KORVELIN_BIN_DIR/lenkpult" ]; then
  tmux_wait $S "KORVELIN"
else
  # the run-error display, then the menu, where nothing is left to view
  tmux_wait $S "Neuen Übergang berechnen"
  tmux_keys $S 2
  tmux_wait $S "(1/2/3/4/5/6) :  2"
  if [[ $(tmux_screen $S) == *Stutzenabwicklung* ]]; then echo "pictures shown after the data were cleared"; exit 1; fi
fi
echo ok
