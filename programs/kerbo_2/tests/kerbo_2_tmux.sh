#!/usr/bin/env bash
# The round/conical cut in a real terminal: the presets computed, both halves viewed, the
# results listed and printed, the pictures printed, and the way back to the program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"
source "$KORVELIN_SOURCE_DIR/programs/kerbo_2/tests/cut_tmux.sh"

S=kerbo_2_tmux
trap 'tmux_stop $S; _tmux_cleanup' EXIT
tmux_start $S ./kerbo_2
tmux_wait $S "Bitte wählen Sie (1/2/3/4/5/6)"
cut_compute_presets $S "Kegelwinkel" 7

cut_view_halves $S

# the listing: input page, the coordinates of half 1 over two pages, back to the menu
tmux_keys $S 3
tmux_wait $S "*** EINGABEDATEN ***"
tmux_wait $S "D1 =   410 mm"
# a full page takes any key, H too; the prompt comes after the last line
cut_list_half_one $S H

# the result printout
cut_print_results $S
tmux_wait_printer "ANSCHNITT RUND/KONISCH"
tmux_wait_printer "( rauchrohrseitig )"
tmux_wait_printer "Abwicklungskoord. der 2. HÄLFTE"
cut_check_listing

# the pictures: two, each after a reset, and a reset at the end
cut_print_pictures $S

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
