#!/usr/bin/env bash
# The conical/conical cut in a real terminal: the presets computed, both halves viewed, the
# results listed and printed, the pictures printed, and the way back to the program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/pc/tests/tmux/lib.sh"

S=kerbo_3_tmux
tmux_start $S ./kerbo_3
tmux_wait $S "Anschnittes konisch/konisch(rund)"
tmux_wait $S "Bitte wählen Sie (1/2/3/4/5/6)"
tmux_keys $S 1
tmux_wait $S "EINGABE DER SYSTEMDATEN"
tmux_wait $S "Teilung  (8,12,..,96)"
for _ in 1 2 3 4 5 6 7 8 9 10; do tmux_keys $S Enter; done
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

# the listing: the input page, the coordinates of half 1 over two pages, its rays, the menu
tmux_keys $S 3
tmux_wait $S "*** EINGABEDATEN ***"
tmux_wait $S "DK1 =   400 mm"
tmux_wait $S "YH =   327 mm"
tmux_keys $S W
tmux_wait $S "Abwicklungskoord. der 1. Hälfte"
tmux_wait $S "X1( 0)=    0 mm"
tmux_keys $S Space
tmux_wait $S "X1(12)="
tmux_keys $S W
tmux_wait $S "Strahl  0/ 0:"
tmux_keys $S Space
tmux_wait $S "Strahl  6/ 6:"
tmux_keys $S Space
tmux_wait $S "Zurük [ Z ], Hauptmenue [ H ]"
tmux_keys $S H
tmux_wait $S "Programm beenden"

# the result printout: both halves, the halves of the presets differ
tmux_keys $S 4
tmux_wait $S "Drucker einschalten"
tmux_keys $S Space
tmux_wait $S "Neuen Übergang berechnen"
tmux_wait_printer "ANSCHNITT KONISCH/KONISCH(RUND)"
tmux_wait_printer "( hauptkegelseitig )"
tmux_wait_printer "Abwicklungskoord. der 2. HÄLFTE"
[ -s "$TMUX_PRN" ] || { echo "nothing printed"; exit 1; }
head -c 2 "$TMUX_PRN" | cmp -s - <(printf '\033@') || { echo "printout does not start with the reset"; exit 1; }
[ "$(tail -c 3 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "0c0d0a" ] || { echo "no final page eject"; exit 1; }
[ "$(tr -cd '\014' <"$TMUX_PRN" | wc -c)" = 5 ] || { echo "not five page ejects"; exit 1; }
listing=$(wc -c <"$TMUX_PRN")

# the pictures: two, and a reset at the end
tmux_keys $S 5
tmux_wait $S "Drucker einschalten"
tmux_keys $S Space
tmux_wait $S "Neuen Übergang berechnen"
tmux_keys $S 7
tmux_wait $S "(1/2/3/4/5/6) :  0"
[ "$(wc -c <"$TMUX_PRN")" -gt $((listing + 1000)) ] || { echo "no pictures printed"; exit 1; }
[ "$(tail -c 2 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "1b40" ] || { echo "pictures do not end with a reset"; exit 1; }

# leaving starts the program menu
tmux_keys $S 6
tmux_wait $S "[ 3 ]  =  konisch/konisch (rund)"
tmux_wait $S "[ 10 ]  =  ENDE"
echo ok
