// The result screens and printed lists of the conical cuts' halves: developed coordinates, rays
// and chords of each half.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "kerbo_2/development.h"
#include "pc.h"

namespace kerbo_2 {

// The screens: the input page (drawn by InputPage on a cleared, framed screen), then for each
// half its coordinate section and its ray section, paged, with W, Z and H between them.
void ShowResultSections(const Development& r, int16_t T, const std::function<void()>& InputPage);

// The same paging over sections that the caller draws: Coordinates and Lengths of half 1 or 2,
// each on its own cleared screen.
void PageResultSections(const std::function<void()>& InputPage, const std::function<void(int16_t)>& Coordinates,
                        const std::function<void(int16_t)>& Lengths);
// The same over any number of sections a half: W on to the next section (after the last of
// half 2 the listing ends), Z back one (from half 1's first to the input page), H out.
using HalfSection = std::function<void(int16_t Half)>;
void PageResultSections(const std::function<void()>& InputPage, const std::vector<HalfSection>& Sections);

// The ray and chord list and the coordinate list of half Half on the printer, each ending with a
// form feed. SideNote stands beside the ray of division T/2 + 3 ("( rauchrohrseitig )").
void PrintHalfLists(const Development& r, int16_t T, const pc::Bytes& OrderNo, int16_t Half, const pc::Bytes& SideNote,
                    int16_t FormFeed);

// The same lists of a development with rays 0..2T and, where it has them, chords: without chords
// the rays stand alone, at RayColumn on the screen and behind RayIndent blanks on paper, with no
// notes beside them; OrderLine heads both printed lists of a half.
struct HalfLists {
    const TwoHalves& Halves;
    const RealTable& Ray;
    const RealTable* ChordLen = nullptr;
    int16_t RayColumn = 15;
    int16_t RayIndent = 9;
};
void ShowResultSections(const HalfLists& l, int16_t T, const std::function<void()>& InputPage);
void PrintHalfLists(const HalfLists& l, int16_t T, const pc::Bytes& OrderLine, int16_t Half, const pc::Bytes& SideNote,
                    int16_t FormFeed);

// A "\  \" field of a picture template as wide as Width, or as Text when that is longer, so that
// a text is never cut.
pc::Bytes StringFieldFor(const pc::Bytes& Text, size_t Width);

// An angle of the input listings back in degrees, as the listings round it: in single
// precision, divided by the program's pi before the 180.
float ListedDegrees(float Radians, float PI);

}  // namespace kerbo_2
