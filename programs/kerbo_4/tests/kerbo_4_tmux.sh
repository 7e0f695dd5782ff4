#!/usr/bin/env bash
# The cut with shoe in a real terminal: the presets computed, both pictures viewed and printed,
# the results listed and printed, and the way back to the program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"

S=kerbo_4_tmux
trap 'tmux_stop $S; _tmux_cleanup' EXIT
fail() { echo "$1"; exit 1; }

tmux_start $S ./kerbo_4
tmux_wait $S "ANSCHNITT MIT SCHUH"
tmux_wait $S "Bitte wählen Sie (1/2/3/4/5/6)"
tmux_keys $S 2
tmux_wait $S "(1/2/3/4/5/6) : 2"

tmux_keys $S 1
tmux_wait $S "EINGABE DER SYSTEMDATEN"
tmux_wait $S "Schuhhöhe"
tmux_enter $S 7
tmux_order_data $S
tmux_wait $S "Neuen Anschnitt berechnen"

tmux_keys $S 2
tmux_wait $S "Abwicklung des Anschlussrohres"
tmux_wait $S "Blechtafelgroesse : 939* 456"
tmux_keys $S Space
tmux_wait $S "Abwicklung des Schuhes"
tmux_wait $S "Blechtafelgroesse : 667* 312"
tmux_wait $S "Y1-Kurve"
tmux_keys $S Space
tmux_wait $S "Neuen Anschnitt berechnen"

tmux_keys $S 3
tmux_wait $S "Außendurchmesser       D1 :    311 mm"
tmux_wait $S "Weiter [ W ], Hauptmenue [ H ]"
tmux_keys $S w
tmux_wait $S "Schuhabwicklung"
tmux_wait $S "Y2(12) ="
tmux_keys $S Space
tmux_wait $S "Y2(14) ="
tmux_keys $S w
tmux_wait $S "Stutzenabwicklung"
tmux_keys $S Space
tmux_wait $S "Y (25) ="
tmux_keys $S Space
tmux_wait $S "Y (26) ="
tmux_keys $S h
tmux_wait $S "Programm beenden"

tmux_keys $S 4
tmux_wait $S "**** Drucker einschalten ****"
tmux_keys $S Space
tmux_wait $S "Drücken Sie bitte Ihre Hardcopy - Tastenkombination"
tmux_wait $S "Abwicklung des Schuhes"
[ "$(tmux_printer_count $'\eA\b')" = 1 ] || fail "the branch picture was not sent alone"
tmux_keys $S F12
tmux_wait_printer $'\eA\b' 5
tmux_wait_printer_count $'\eA\b' 2
tmux_keys $S Enter
tmux_wait $S "Neuen Anschnitt berechnen"
head -c 4 "$TMUX_PRN" | cmp -s - <(printf '\033@\033A') || fail "picture printout does not start with the reset"

tmux_keys $S 5
tmux_wait $S "**** Drucker einschalten ****"
tmux_keys $S Space
tmux_wait_printer "***   ANSCHNITT MIT SCHUH   ***"
tmux_wait $S "Neuen Anschnitt berechnen"
# read once: a grep that stops early would break the pipe of a long printout
printed=$(tmux_printer)
[[ $printed == *"Außendurchmesser       D1 :    311 mm"* ]] || fail "no outside diameter"
[[ $printed == *"Schuhabwicklung"* ]] || fail "no shoe table"
[[ $printed == *"X(26) =    939"* ]] || fail "no last branch point"
[ "$(tail -c 3 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "0c0d0a" ] || fail "no final page eject"

tmux_keys $S 6
if [ -x "$KORVELIN_BIN_DIR/lenkpult" ]; then
  tmux_wait $S "KORVELIN"
  tmux_wait $S "[ 10 ]  =  ENDE"
else
  # the run-error display, then the menu, with nothing left to view
  tmux_wait $S "Programm beenden"
  tmux_keys $S 2
  tmux_wait $S "(1/2/3/4/5/6) : 2"
  if [[ $(tmux_screen $S) == *"Abwicklung des"* ]]; then fail "pictures shown after the data were cleared"; fi
fi
echo ok
