#!/usr/bin/env bash
# The conical transition in a real terminal, started from the program menu: the presets computed,
# both halves viewed, the results listed and printed, the pictures printed, and back to the menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"

S=spitzo_tmux
trap 'tmux_stop $S; _tmux_cleanup' EXIT
tmux_start $S ./lenkpult
tmux_wait $S "[ 10 ]  =  ENDE"
tmux_keys $S 6 Enter
tmux_wait $S "konischen Rohrüberganges  (2teilig)"
tmux_wait $S "Bitte wählen Sie (1/2/3/4/5/6)"

# choice 1: both pages and the order data with their presets, then H
tmux_keys $S 1
tmux_wait $S "1. DEFINITION DER FLÄCHENMITTELPUNKTE"
tmux_enter $S 6
tmux_wait $S "3. MODIFIZIERUNG DER LOKALEN SYSTEME"
tmux_enter $S 4
tmux_order_data $S
tmux_wait $S "Neuen Übergang berechnen"

# choice 2: both halves, paged
tmux_keys $S 2
tmux_wait $S "Uebergangsabwicklung 1. Haelfte"
tmux_wait $S "(Kurve 2)"
tmux_keys $S W
tmux_wait $S "Uebergangsabwicklung 2. Haelfte"
tmux_keys $S W
tmux_wait $S "Bilder ausdrucken"

# choice 3: the input page, the coordinates of half 1 over two pages, its rays over three
tmux_keys $S 3
tmux_wait $S "*** EINGABEDATEN ***"
tmux_wait $S "D1  =   621 mm"
tmux_keys $S W
tmux_wait $S "Abwicklungskoord. der 1. Hälfte"
tmux_wait $S "Bitte Taste drücken !"
tmux_keys $S Space
tmux_wait $S "X1(12)="
tmux_keys $S W
tmux_wait $S "Strahl  0/ 0:"
tmux_keys $S Space
tmux_wait $S "Strahl  6/ 6:"
tmux_keys $S Space
tmux_wait $S "Strahl 12/12:"
tmux_keys $S H
tmux_wait $S "Programm beenden"

# choice 4: the result printout, from the reset to the last page eject
tmux_keys $S 4
tmux_wait $S "Drucker einschalten"
tmux_keys $S Space
tmux_wait $S "Neuen Übergang berechnen"
tmux_wait_printer "KONISCHES ROHRSEGMENT     (2teilig)"
tmux_wait_printer "Abwicklungskoord. der 2. HÄLFTE"
head -c 2 "$TMUX_PRN" | cmp -s - <(printf '\033@') || { echo "printout does not start with the reset"; exit 1; }
[ "$(tail -c 3 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "0c0d0a" ] || { echo "no final page eject"; exit 1; }
# the input block, then rays and coordinates of each half
[ "$(tr -cd '\014' <"$TMUX_PRN" | wc -c)" = 5 ] || { echo "not five page ejects"; exit 1; }
listing=$(wc -c <"$TMUX_PRN")

# choice 5: two pictures, a reset at the end
tmux_keys $S 5
tmux_wait $S "Drucker einschalten"
tmux_keys $S Space
tmux_wait $S "Neuen Übergang berechnen"
tmux_keys $S 7
tmux_wait $S "(1/2/3/4/5/6) :  0"
[ "$(wc -c <"$TMUX_PRN")" -gt $((listing + 1000)) ] || { echo "no pictures printed"; exit 1; }
[ "$(tail -c 2 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "1b40" ] || { echo "pictures do not end with a reset"; exit 1; }

# choice 6: back to the program menu
tmux_keys $S 6
tmux_wait $S "[ 10 ]  =  ENDE"
echo ok
