#!/usr/bin/env bash
# The round/rectangular transition in a real terminal, started from the program menu: the
# presets computed, both halves viewed, the results listed and printed, the pictures printed,
# and the way back to the program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"

S=fugal_1_tmux
trap 'tmux_stop $S; _tmux_cleanup' EXIT
tmux_start $S ./lenkpult
tmux_wait $S "[ 10 ]  =  ENDE"
tmux_keys $S 8 Enter
tmux_wait $S "Bitte wählen Sie (1/2/3/4/5/6)"
tmux_wait $S "Ubergangssegmentes \`rund auf eckig'"

# choice 1: both pages and the order data as preset, then H
tmux_keys $S 1
tmux_wait $S "1. DEFINITION DES FLÄCHENMITTELPUNKTES"
tmux_enter $S 7
tmux_wait $S "2. MODIFIZIERUNG DER LOKALEN SYSTEME"
tmux_enter $S 4
tmux_order_data $S
tmux_wait $S "Neuen Übergang berechnen"

# choice 2: the two halves, paged
tmux_keys $S 2
tmux_wait $S "Uebergangsabwicklung obere Haelfte"
tmux_keys $S W
tmux_wait $S "Uebergangsabwicklung untere Haelfte"
tmux_keys $S W
tmux_wait $S "Bilder ausdrucken"

# choice 3: the input page, the coordinates of half 1 over two pages, its edges and rays
tmux_keys $S 3
tmux_wait $S "*** EINGABEDATEN ***"
tmux_wait $S "A   =   602 mm"
tmux_keys $S W
tmux_wait $S "Abwicklungskoord. der Oberen Hälfte"
tmux_keys $S Space
tmux_wait $S "X(M )="
tmux_keys $S W
tmux_wait $S "Kante  1/2 :   300 mm"
tmux_wait $S "Strahl  2/F :"
tmux_keys $S Space
tmux_wait $S "Strahl  3/M :"
tmux_keys $S H
tmux_wait $S "Programm beenden"

# choice 4: the result printout
tmux_keys $S 4
tmux_wait $S "Drucker einschalten"
tmux_keys $S Space
tmux_wait $S "Neuen Übergang berechnen"
tmux_wait_printer "ÜBERGANGSSEGMENT \`RUND AUF RECHTECKIG'"
tmux_wait_printer "UNTERE ABWICKLUNGSHÄLFTE"
tmux_wait_printer "Abwicklungskoord. der UNTEREN HÄLFTE"

# choice 5: two pictures, each after a reset, and a reset at the end
tmux_keys $S 5
tmux_wait $S "Drucker einschalten"
tmux_keys $S Space
tmux_wait $S "Neuen Übergang berechnen"
# each picture opens with the line spacing ESC A 8
tmux_wait_printer_count $'\eA\b' 2

# choice 6: back to the program menu
tmux_keys $S 6
tmux_wait $S "[ 10 ]  =  ENDE"
echo ok
