#!/usr/bin/env bash
# The elbow segment program in a real terminal: the preset segment computed, listed, printed,
# and the way back to the program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"

S=bogan_tmux
tmux_start $S ./bogan
tmux_wait $S "Bitte wählen Sie (1/2/3/4)"
tmux_keys $S 1
tmux_wait $S "EINGABE DER SEGMENTDATEN"
tmux_wait $S "323"
tmux_enter $S 6
tmux_order_data $S
tmux_wait $S "Neues Anfangssegment berechnen"

tmux_keys $S 2
tmux_wait $S "1011.6 mm"
tmux_wait $S "K =  107.2 mm"
tmux_keys $S Space
tmux_wait $S "X( 6)=  253 mm"
tmux_wait $S "Y( 0)=   43 mm"
tmux_keys $S h
tmux_wait $S "Programm beenden"

tmux_keys $S 3
# a refused key read after the printout tells that the listing has gone out
tmux_keys $S 7
tmux_wait $S "(1/2/3/4) : 0"
head -c 5 "$TMUX_PRN" | cmp -s - <(printf '\033@\033CG') || { echo "printout does not start with the resets"; exit 1; }
grep -q "ANFANGSSEGMENT" "$TMUX_PRN" || { echo "no listing title"; exit 1; }
grep -q "U = 1011.6 mm" "$TMUX_PRN" || { echo "no developed length"; exit 1; }
grep -q "X( 6)=  253 mm      Y( 6)=    0 mm" "$TMUX_PRN" || { echo "no last point"; exit 1; }
[ "$(tail -c 3 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "0c0d0a" ] || { echo "no final page eject"; exit 1; }

tmux_keys $S 4
if [ -x "$KORVELIN_BIN_DIR/lenkpult" ]; then
  tmux_wait $S "KORVELIN"
else
  # the run-error display, then the menu, where nothing is left to view
  tmux_wait $S "Fehler =  53"
  tmux_keys $S 2
  tmux_wait $S "(1/2/3/4) : 2"
  if [[ $(tmux_screen $S) == *FERTIGUNGSANGABEN* ]]; then echo "results shown after the data were cleared"; exit 1; fi
fi
echo ok
