#!/usr/bin/env bash
# The rectangle transition in a real terminal, from the program menu: the presets computed, both
# halves viewed, every result page listed, the results and the pictures printed, and back to the
# program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"
source "$KORVELIN_SOURCE_DIR/programs/kerbo_2/tests/cut_tmux.sh"

S=fugal_2_tmux
trap 'tmux_stop $S; _tmux_cleanup' EXIT
tmux_start $S bash --norc --noprofile
tmux_keys $S "./lenkpult; echo \"menu ended: \$?\"" Enter
tmux_wait $S "[ 10 ]  =  ENDE"
tmux_keys $S 9 Enter
tmux_wait $S "eckig auf eckig"
tmux_wait $S "Bitte wählen Sie (1/2/3/4/5/6)"

# choice 1: both pages of the system data with their presets, the order data, H
tmux_keys $S 1
tmux_wait $S "FLÄCHENMITTELPUNKTES"
tmux_enter $S 7
tmux_wait $S "MODIFIZIERUNG DER LOKALEN SYSTEME"
tmux_enter $S 4
tmux_order_data $S
tmux_wait $S "Neuen Übergang berechnen"

# choice 2: both halves, paged
tmux_keys $S 2
tmux_wait $S "Uebergangsabwicklung 1. Haelfte"
tmux_keys $S W
tmux_wait $S "Uebergangsabwicklung 2. Haelfte"
tmux_keys $S W
tmux_wait $S "Bilder ausdrucken"

# choice 3: the input page, then coordinates and lengths of each half
tmux_keys $S 3
tmux_wait $S "A1  =   727 mm"
tmux_keys $S W
tmux_wait $S "Abwicklungskoord. der 1. Hälfte"
tmux_keys $S W
tmux_wait $S "Kante   1/2 :   411 mm"
tmux_wait $S "Strahl  1/C :   727 mm"
tmux_keys $S W
tmux_wait $S "X2(G )="
tmux_keys $S W
tmux_wait $S "Kante   E/F :   400 mm"
tmux_keys $S W
tmux_wait $S "Programm beenden"

# choice 4: the result printout, three pages
cut_print_results $S
tmux_wait_printer "RECHTECKIG AUF RECHTECKIG"
tmux_wait_printer "Abwicklungskoord. der 2. HÄLFTE"
[ "$(tr -cd '\014' <"$TMUX_PRN" | wc -c)" = 3 ] || { echo "not three page ejects"; exit 1; }
listing=$(wc -c <"$TMUX_PRN")

# choice 5: both pictures, a reset at the end
cut_print_pictures $S

# choice 6: back to the program menu, which ends with 10
tmux_keys $S 6
tmux_wait $S "[ 10 ]  =  ENDE"
tmux_keys $S 10 Enter
tmux_wait $S "menu ended: 0"
echo ok
