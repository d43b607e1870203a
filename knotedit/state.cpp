/*
 * Storage for the state the editor's parts share; grid starts empty and must be filled before code
 * indexes it.
 */
#include "knotedit/state.h"

#include "common/frame/globals.h"

namespace knotedit {

int mode = 1;
std::vector<uint8_t> grid;

// With ny = 6, code(2, 3) is element 15.
uint8_t& code(int i, int j) {
    return grid[static_cast<size_t>(i) * frame::ny + j];
}

int panelcol = 0;
int watercol = 1;
int boundcol = 11;
int markcol = 12;
int textcol = 15;

std::unique_ptr<pc::OutFile> centre;
std::unique_ptr<pc::OutFile> conflx;

}  // namespace knotedit
