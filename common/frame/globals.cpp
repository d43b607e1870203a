/*
 * Defines the state that the frame's routines share, with its values before start-up. detectcard,
 * setgraphics and setscreen replace the card, metric and layout values, in that order, since each
 * builds on the one before.
 */
#include "common/frame/globals.h"

namespace frame {

int CARD = 0;
int graphmode = 0;
bool RESOL = false;
bool COL = false;

int xfull = 0, yfull = 0;
int maxcol = 0;
int wlett = 0, hlett = 0;
int hblank = 0, hblank2 = 0;
int hline = 0, hline2 = 0;
double aspect = 1.0;
// The first setscreen call reads this as the wanted proportion, then overwrites it with the one
// the pixels give.
double screenaspect = 5.0 / 6.0;

int xview = 0, yview = 0;
int xscreen = 0, yscreen = 0;
int xbox = 0, ybox = 0;
int xdown = 0, ydown = 0;

uint8_t attrib = 0x07;
std::string title;
// options, editnumber and numtext overwrite it, so its contents last only until the next of them
// runs.
std::string buff;

double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
double dx = 0, dy = 0;

bool natborder = false, numborder = true, stationson = false;
double scaling = 1.0;
int stage = 0;

uint8_t mouseflag = 0;
bool mouseenable = true, mousevisible = false;
const uint16_t* shapeptr = nullptr;
int lastx = 0, lasty = 0;

int nx = 0, ny = 0;
std::vector<uint8_t> water;
int icell = 0, jcell = 0;
int xcur = 0, ycur = 0;
int hcur = 0;
pc::Image savebuf;

std::vector<uint8_t> prnbitmap;
int prncols = 0, prnbands = 0;
int prnwidth = 0, prnheight = 0;
int prnleft = 0, prntop = 0;
int prnframex = 0, prnframey = 0;
int prnxoff = 0, prnyoff = 0;
int prnxlim = 0, prnylim = 0;

}  // namespace frame
