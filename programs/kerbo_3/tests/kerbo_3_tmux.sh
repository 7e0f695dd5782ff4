#!/usr/bin/env bash
# The conical/conical cut in a real terminal: the presets computed, both halves viewed, the
# results listed and printed, the pictures printed, and the way back to the program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"
source "$KORVELIN_SOURCE_DIR/programs/kerbo_2/tests/cut_tmux.sh"

S=kerbo_3_tmux
tmux_start $S ./kerbo_3
tmux_wait $S "Anschnittes konisch/konisch(rund)"
tmux_wait $S "Bitte wählen Sie (1/2/3/4/5/6)"
cut_compute_presets $S "Teilung  (8,12,..,96)" 10

cut_view_halves $S

# the listing: the input page, the coordinates of half 1 over two pages, its rays, the menu
tmux_keys $S 3
tmux_wait $S "*** EINGABEDATEN ***"
tmux_wait $S "DK1 =   400 mm"
tmux_wait $S "YH =   327 mm"
cut_list_half_one $S Space

# the result printout: both halves, the halves of the presets differ
cut_print_results $S
tmux_wait_printer "ANSCHNITT KONISCH/KONISCH(RUND)"
tmux_wait_printer "( hauptkegelseitig )"
tmux_wait_printer "Abwicklungskoord. der 2. HÄLFTE"
[ -s "$TMUX_PRN" ] || { echo "nothing printed"; exit 1; }
cut_check_listing

# the pictures: two, and a reset at the end
cut_print_pictures $S

# leaving starts the program menu
tmux_keys $S 6
tmux_wait $S "[ 3 ]  =  konisch/konisch (rund)"
tmux_wait $S "[ 10 ]  =  ENDE"
echo ok
