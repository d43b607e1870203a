// The grid utility module of the console programs: the shared block of grid dimensions, the
// linear index of a knot in a one- or two-plane array, the bell and the pause.
#pragma once

#include <cstdint>

namespace grid {

// The shared block: set from the grid file's first line; NXY = NX*NY before GRIDINDEX2.
extern int32_t NX;
extern int32_t NY;
extern int32_t NXY;
// The block of an nx x ny grid: NX, NY and NXY = nx * ny.
void set_block(int32_t nx, int32_t ny);

// (I-1)*NY + J, counted from 1 (row I = 1 first, J fastest). Tests nothing.
int32_t GRIDINDEX(int32_t I, int32_t J);
// GRIDINDEX(I, J) + NXY: the same knot in the second plane.
int32_t GRIDINDEX2(int32_t I, int32_t J);

// One console record of the line-control blank and the bell character.
void BELL();
// An empty record, the prompt " Press ENTER to continue ", one line read and dropped (the end
// of standard input also returns), then two empty records.
void PAUSEENTER();

// The grid limits of the concentration and current programs, checked before anything is
// stored: NX >= 1, 1 <= NY <= 80, NX*NY <= 5000 (in 64 bits). An error stop naming `file`.
void check_limits(int64_t nx, int64_t ny, const char* file);

constexpr int32_t max_knots = 5000;
constexpr int32_t max_ny = 80;

}  // namespace grid
