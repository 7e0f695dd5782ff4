// Code page 437 <-> UTF-8. Every code has a visible glyph, the control range included, so no
// byte of a file or the keyboard reaches a terminal as a control byte.
#include <string>

#include "pc.h"

namespace pc {
namespace {

// clang-format off: sixteen codes a row
const char* const Glyphs[256] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0",
};
// clang-format on

// Length of the UTF-8 sequence that starts with byte b.
int seqLen(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

const char* glyph(unsigned char code) { return Glyphs[code]; }

std::string utf8(const Bytes& s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) out += Glyphs[c];
    return out;
}

Bytes cp(const std::string& u) {
    Bytes out;
    out.reserve(u.size());
    for (size_t i = 0; i < u.size();) {
        unsigned char b = static_cast<unsigned char>(u[i]);
        if (b < 0x80) {  // ASCII stands for itself, control bytes included
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int n = seqLen(b);
        std::string seq = u.substr(i, n);
        i += n;
        int found = -1;
        for (int c = 128; c < 256 && found < 0; ++c)
            if (seq == Glyphs[c]) found = c;
        out += found >= 0 ? static_cast<char>(found) : '?';
    }
    return out;
}

}  // namespace pc
