#!/usr/bin/env bash
# The transition cut in a real terminal, started from the program menu: the presets computed,
# both halves viewed, the results listed, both printouts, and the way back to the program menu.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"

S=kerbo_5_tmux
trap 'tmux_stop $S; _tmux_cleanup' EXIT
fail() { echo "$1"; exit 1; }

tmux_start $S ./lenkpult
tmux_wait $S "[ 10 ]  =  ENDE"
tmux_keys $S 5 Enter
tmux_wait $S "rund auf eckig"
tmux_wait $S "Bitte wählen Sie (1/2/3/4/5/6)"
tmux_keys $S 2
tmux_wait $S "(1/2/3/4/5/6) :  2"

tmux_keys $S 1
tmux_wait $S "EINGABE DER SYSTEMDATEN"
tmux_wait $S "VERSATZANGABEN"
tmux_enter $S 10
tmux_order_data $S
tmux_wait $S "Neuen Übergang berechnen"

tmux_keys $S 2
tmux_wait $S "Uebergangsabwicklung obere Haelfte"
tmux_keys $S w
tmux_wait $S "Uebergangsabwicklung untere Haelfte"
tmux_keys $S w
tmux_wait $S "Neuen Übergang berechnen"

tmux_keys $S 3
tmux_wait $S "Stutzenlänge              LS =   600 mm"
tmux_keys $S w
tmux_wait $S "Abwicklungskoord. der Oberen Hälfte"
tmux_wait $S "Bitte Taste drücken !"
tmux_keys $S Space
tmux_wait $S "Y(M )="
tmux_keys $S w
tmux_wait $S "V( 4)=   57 mm"
tmux_keys $S h
tmux_wait $S "Programm beenden"

tmux_keys $S 4
tmux_wait $S "**** Drucker einschalten ****"
tmux_keys $S Space
tmux_wait_printer "ANSCHNITT ALS ÜBERGANG RUND/RECHTECKIG AUSGEBILDET"
tmux_wait $S "Neuen Übergang berechnen"
# read once: a grep that stops early would break the pipe of a long printout
printed=$(tmux_printer)
[[ $printed == *"Maß (außen)               A  =   552 mm"* ]] || fail "no outside size A"
[[ $printed == *"UNTERE ABWICKLUNGSHÄLFTE"* ]] || fail "no lower half"
[[ $printed == *"Kante  6/7  :   200 mm"* ]] || fail "no edge of the lower half"
[ "$(tail -c 3 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "0c0d0a" ] || fail "no final page eject"

tmux_keys $S 5
tmux_wait $S "**** Drucker einschalten ****"
tmux_keys $S Space
tmux_wait $S "Neuen Übergang berechnen"
tmux_wait_printer_count $'\eA\b' 2

tmux_keys $S 6
tmux_wait $S "KORVELIN"
tmux_wait $S "[ 10 ]  =  ENDE"
echo ok
