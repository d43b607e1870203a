/*
 * Numbers grid knots from 1 through the shared NX, NY and NXY, which set_block must fill before an
 * index is taken. The limit test and the console prompts do not touch that block.
 */
#include "common/grid/grid.h"

#include <string>

#include "common/records/console.h"
#include "common/records/errstop.h"

namespace grid {

int32_t NX = 0;
int32_t NY = 0;
int32_t NXY = 0;

void set_block(int32_t nx, int32_t ny) {
    NX = nx;
    NY = ny;
    NXY = nx * ny;
}

// The products wrap like the 32-bit ones of the old programs instead of overflowing.
int32_t GRIDINDEX(int32_t I, int32_t J) {
    // With NY = 50, knot (2,1) gives 1*50 + 1 = 51.
    return static_cast<int32_t>(static_cast<uint32_t>(I - 1) * static_cast<uint32_t>(NY) +
                                static_cast<uint32_t>(J));
}

int32_t GRIDINDEX2(int32_t I, int32_t J) {
    return static_cast<int32_t>(static_cast<uint32_t>(GRIDINDEX(I, J)) +
                                static_cast<uint32_t>(NXY));
}

void BELL() {
    const rt::Item bell[] = {std::string("\a")};
    rt::con::write("(1X,A1)", bell);
}

void PAUSEENTER() {
    rt::con::write("(/,' Press ENTER to continue ',\\)");
    rt::con::read_line();
    rt::con::write("(/)");
}

void check_limits(int64_t nx, int64_t ny, const char* file) {
    // nx is bounded before the product is formed, so nx * ny cannot overflow even for nx = 2^40.
    if (nx >= 1 && ny >= 1 && ny <= max_ny && nx <= max_knots && nx * ny <= max_knots) return;
    rt::error_stop(std::string(file) + ": grid of " + std::to_string(nx) + " x " +
                   std::to_string(ny) +
                   " knots is beyond the limits (NX >= 1, 1 <= NY <= 80, NX*NY <= 5000)");
}

}  // namespace grid
