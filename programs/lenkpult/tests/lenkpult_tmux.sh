#!/usr/bin/env bash
# The menu in a real terminal, started from a shell as the user starts it: a program file that is
# not there brings the message, a key brings the menu back, 10 ends it and the shell is back.
set -euo pipefail
source "$KORVELIN_SOURCE_DIR/tests/kit/tmux.sh"

names=(kerbo_1 kerbo_2 kerbo_3 kerbo_4 kerbo_5 spitzo bogan fugal_1 fugal_2)
folder="$KORVELIN_BIN_DIR"
choice=""
for i in "${!names[@]}"; do
  if [ ! -e "$KORVELIN_BIN_DIR/${names[$i]}" ]; then
    choice=$((i + 1))
    break
  fi
done
# Every program is built: run the menu from a folder that holds only the menu and the starter.
if [ -z "$choice" ]; then
  folder="$PWD/menu-alone"
  rm -rf "$folder"
  mkdir "$folder"
  cp "$KORVELIN_BIN_DIR/lenkpult" "$KORVELIN_BIN_DIR/monoro" "$folder/"
  choice=5
fi

S=lenkpult
tmux_start $S bash --norc --noprofile
tmux_keys $S "cd '$folder' && ./monoro && KORVELIN_DISPLAY=mono ./monoro && ./lenkpult; echo \"menu ended: \$?\"" Enter
tmux_wait $S "KORVELIN"
tmux_wait $S "[ 10 ]  =  ENDE"
tmux_keys $S "$choice" Enter
tmux_wait $S "AUFGERUFENES PROGRAMM NICHT GEFUNDEN !"
tmux_wait $S "BITTE DIE DISKETTE WECHSELN"
tmux_keys $S x
tmux_wait $S "Hauptprogramme:"
tmux_keys $S 10 Enter
tmux_wait $S "menu ended: 0"
tmux_stop $S
