// The frame globals: the state that every graphic program shares with its display frame.
// They are plain globals because the programs read and set them directly, as the frame does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace frame {

// Card and modes, found by detectcard.
extern int CARD;       // 1 CGA, 2 MCGA, 3 EGA, 7 Hercules, 9 VGA
extern int graphmode;  // the mode every picture stage enters again
extern bool RESOL;     // not CGA: room for wider line spacing
extern bool COL;       // EGA or VGA without MONO.GPH: colour drawing allowed

// Screen metrics, set by setgraphics.
extern int xfull, yfull;     // largest x and y pixel
extern int maxcol;           // largest colour: the drawing colour of the frame
extern int wlett, hlett;     // width and height of a blank in the default font
extern int hblank, hblank2;  // gap below a text line, and half of it
extern int hline, hline2;    // line pitch and short line pitch
extern double aspect;        // pixel height / width
extern double screenaspect;  // height / width of the user window: 5/6 until setscreen

// Layout, set by setscreen.
extern int xview, yview;      // top-left pixel of the drawing area
extern int xscreen, yscreen;  // its width and height
extern int xbox, ybox;        // options box, then a viewer's value panel
extern int xdown, ydown;      // left end and top of the status strip

extern uint8_t attrib;     // text attribute at start, restored at exit
extern std::string title;  // title of the picture
extern std::string buff;   // shared line and number buffer

// The user window and the scale of the screen mapping.
extern double xmin, xmax, ymin, ymax;
extern double dx, dy;  // picture units per pixel

// Picture options that the window dialog edits; scaling only in the current-field viewer.
extern bool natborder, numborder, stationson;
extern double scaling;
extern int stage;  // the picture stage a viewer is drawing

// The mouse (driver polled, its own cursor never shown) and the last position the program saw.
extern uint8_t mouseflag;  // low byte of the reset status: 0 without a driver
extern bool mouseenable, mousevisible;
extern const uint16_t* shapeptr;  // the cursor shape, null until mousearrow
extern int lastx, lasty;

// The grid cursor of the browsers.
extern int nx, ny;                  // grid size
extern std::vector<uint8_t> water;  // knot (i, j) at i * ny + j, non-zero: water
extern int icell, jcell;            // cursor knot, from 0
extern int xcur, ycur;              // its centre in drawing-area pixels
extern int hcur;                    // half height of the cursor ellipse: trunc(5 / aspect)
extern pc::Image savebuf;           // the picture under the drawn cursor

// The printer canvas: a page of bands of 8 dot rows, bit 7 the top row of a band.
extern std::vector<uint8_t> prnbitmap;  // prnbands x prncols bytes
extern int prncols, prnbands;           // bytes per band (dot columns), bands
extern int prnwidth, prnheight;         // the picture in dots
extern int prnleft, prntop;             // the picture's origin on the page
extern int prnframex, prnframey;        // largest x and y of the page
extern int prnxoff, prnyoff;            // added to every dot by prnpixel
extern int prnxlim, prnylim;            // largest x and y (after the offset) prnpixel sets

}  // namespace frame
