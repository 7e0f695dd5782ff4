# The steps the terminal tests of the conical cuts share, for session $1; sourced after the
# terminal test library.

# Choice 1: the form, once it shows $2, left with the presets of its $3 fields and of the order
# data, then H back to the menu.
cut_compute_presets() {
  local s=$1
  tmux_keys $s 1
  tmux_wait $s "EINGABE DER SYSTEMDATEN"
  tmux_wait $s "$2"
  tmux_enter $s $3
  tmux_wait $s "(NK=Nebenkegel)"
  tmux_order_data $s
  tmux_wait $s "Neuen Übergang berechnen"
}

# Choice 2: both halves, paged.
cut_view_halves() {
  local s=$1
  tmux_keys $s 2
  tmux_wait $s "Stutzenabwicklung 1. Haelfte"
  tmux_wait $s "(Kurve 2)"
  tmux_keys $s W
  tmux_wait $s "Stutzenabwicklung 2. Haelfte"
  tmux_keys $s W
  tmux_wait $s "Bilder ausdrucken"
}

# From the input page of choice 3: the coordinates of half 1 over two pages, its rays (the full
# page taken with key $2), back to the menu.
cut_list_half_one() {
  local s=$1
  tmux_keys $s W
  tmux_wait $s "Abwicklungskoord. der 1. Hälfte"
  tmux_wait $s "X1( 0)=    0 mm"
  tmux_keys $s Space
  tmux_wait $s "X1(12)="
  tmux_keys $s W
  tmux_wait $s "Strahl  0/ 0:"
  tmux_keys $s "$2"
  tmux_wait $s "Strahl  6/ 6:"
  tmux_keys $s Space
  tmux_wait $s "Zurük [ Z ], Hauptmenue [ H ]"
  tmux_keys $s H
  tmux_wait $s "Programm beenden"
}

# Choice 4, the printer prompt answered, back at the menu.
cut_print_results() {
  local s=$1
  tmux_keys $s 4
  tmux_wait $s "Drucker einschalten"
  tmux_keys $s Space
  tmux_wait $s "Neuen Übergang berechnen"
}

# The result printout as a whole: the reset first, five page ejects, the last one at the end.
# Sets listing to its size.
cut_check_listing() {
  head -c 2 "$TMUX_PRN" | cmp -s - <(printf '\033@') || { echo "printout does not start with the reset"; exit 1; }
  [ "$(tail -c 3 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "0c0d0a" ] || { echo "no final page eject"; exit 1; }
  [ "$(tr -cd '\014' <"$TMUX_PRN" | wc -c)" = 5 ] || { echo "not five page ejects"; exit 1; }
  listing=$(wc -c <"$TMUX_PRN")
}

# Choice 5 after the listing: the pictures printed, a reset at the end; then a key that is no
# choice.
cut_print_pictures() {
  local s=$1
  tmux_keys $s 5
  tmux_wait $s "Drucker einschalten"
  tmux_keys $s Space
  tmux_wait $s "Neuen Übergang berechnen"
  tmux_keys $s 7
  tmux_wait $s "(1/2/3/4/5/6) :  0"
  [ "$(wc -c <"$TMUX_PRN")" -gt $((listing + 1000)) ] || { echo "no pictures printed"; exit 1; }
  [ "$(tail -c 2 "$TMUX_PRN" | od -An -tx1 | tr -d ' \n')" = "1b40" ] || { echo "pictures do not end with a reset"; exit 1; }
}
