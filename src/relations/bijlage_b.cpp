/*
 * Builds the appendix-B class table once per program state and finds a row by exact pipe size.
 * VulBijlageB fills a local collection and moves it into the shared BijlageBTable before raising
 * the flag. A table whose flag is up is therefore complete. ZoekBijlageB walks those rows in order
 * and returns a 1-based position, with 0 for no match. The BAJ A check uses that 0 to fall back to
 * its nearest-height search.
 */
#include "relations/bijlage_b.h"

#include <utility>

#include "core/program_state.h"

namespace zovjak {

bool VulBijlageB(ProgramState& s) {
    BijlageBTable& t = s.bijlageB;
    // Without this early return a second call would append another 24 rows, and row positions past
    // 24 would stop matching the ranges the nearest-height search uses.
    if (t.bBijlageB) return true;
    // Filled aside and published with the flag only when all 24 rows are in: a fill that
    // fails half-way (memory exhausted) leaves the table unfilled, to be filled by a later run.
    colBijlageB b;
    // clang-format off
    //     width  profile height   Ms classes 1-5        Vm classes 1-5        Pvc classes 1-5
    b.Add(  200,  " ",    200,    -1, -1, -1, -1, -1,    0,  5, 10, 15, 20,    0, 10, 20, 30, 50);
    b.Add(  250,  " ",    250,     0, 20, 30, 50, 70,    0,  5, 10, 15, 20,    0, 10, 20, 30, 50);
    b.Add(  300,  " ",    300,     0, 20, 30, 50, 70,    0,  5, 10, 15, 20,   -1, -1, -1, -1, -1);
    b.Add(  315,  " ",    315,    -1, -1, -1, -1, -1,   -1, -1, -1, -1, -1,    0, 10, 30, 40, 60);
    b.Add(  400,  " ",    400,     0, 20, 30, 50, 70,    0,  5, 10, 15, 20,    0, 10, 30, 50, 70);
    b.Add(  500,  " ",    500,     0, 20, 40, 60, 80,    0,  5, 10, 20, 30,    0, 10, 40, 60, 80);
    b.Add(  600,  " ",    600,     0, 20, 40, 60, 80,    0,  5, 10, 20, 30,   -1, -1, -1, -1, -1);
    b.Add(  630,  " ",    630,    -1, -1, -1, -1, -1,   -1, -1, -1, -1, -1,    0, 10, 40, 65, 90);
    b.Add(  700,  " ",    700,     0, 20, 40, 60, 80,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    b.Add(  800,  " ",    800,     0, 20, 40, 60, 80,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    b.Add(  900,  " ",    900,     0, 20, 40, 65, 90,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    b.Add( 1000,  " ",   1000,     0, 20, 40, 65, 90,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    b.Add( 1250,  " ",   1250,     0, 20, 40, 65, 90,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    b.Add( 1500,  " ",   1500,     0, 20, 40, 65, 90,    0,  5, 20, 30, 50,   -1, -1, -1, -1, -1);
    // From here on the rows carry the profile "/" and a height larger than the width. These are
    // rows 15 to 24, which the nearest-height search uses for any profile other than "A".
    b.Add(  250,  "/",    375,    -1, -1, -1, -1, -1,    0,  5, 10, 15, 20,   -1, -1, -1, -1, -1);
    b.Add(  300,  "/",    450,    -1, -1, -1, -1, -1,    0,  5, 10, 15, 20,   -1, -1, -1, -1, -1);
    b.Add(  350,  "/",    525,    -1, -1, -1, -1, -1,    0,  5, 10, 20, 30,   -1, -1, -1, -1, -1);
    b.Add(  400,  "/",    600,    -1, -1, -1, -1, -1,    0,  5, 10, 20, 30,   -1, -1, -1, -1, -1);
    b.Add(  500,  "/",    750,    -1, -1, -1, -1, -1,    0,  5, 10, 20, 30,   -1, -1, -1, -1, -1);
    b.Add(  600,  "/",    900,    -1, -1, -1, -1, -1,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    b.Add(  700,  "/",   1050,    -1, -1, -1, -1, -1,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    b.Add(  800,  "/",   1200,    -1, -1, -1, -1, -1,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    b.Add(  900,  "/",   1350,    -1, -1, -1, -1, -1,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    b.Add( 1000,  "/",   1500,    -1, -1, -1, -1, -1,    0,  5, 20, 30, 40,   -1, -1, -1, -1, -1);
    // clang-format on
    t.mcolBijlageB = std::move(b);
    t.bBijlageB = true;
    return true;
}

// Both values are compared with ==, so near values do not match. Width 300 and height 300 give row
// 3. Width 300 and height 450 give row 16. Height 299.5 gives 0.
int32_t ZoekBijlageB(const colBijlageB& table, double breedte, double hoogte) {
    const int64_t count = table.Count();
    for (int64_t i = 1; i <= count; ++i) {
        const clBijlageB& row = table.Item(i);
        if (row.nBuisBreedte == breedte && row.nBuisHoogte == hoogte) {
            // The table filled above has 24 rows, so its positions fit the narrower return type.
            return static_cast<int32_t>(i);
        }
    }
    // 0 is never a valid 1-based position, so callers can test it as "not found".
    return 0;
}

}  // namespace zovjak
