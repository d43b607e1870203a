/*
 * Runs the first picture stage from its key loop and carries out the print command. The viewer
 * supplies the drawing, dialog and page routines as callbacks; the order around them, including
 * the switches to text mode, is kept here.
 */
#include "common/frame/picture.h"

#include "common/frame/canvas.h"
#include "common/frame/globals.h"
#include "common/frame/startup.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace frame {

void prnsend(const std::string& title) {
    pc::printer_put(prnbytes(title));
    pc::printer_flush();
}

void printscreen(const PrintJob& job) {
    // Moves the strip's left end so that stripletters letter widths remain; it is reset below on
    // every path.
    if (job.stripletters) xdown = xview + xscreen - job.stripletters * wlett;
    if (pc::printer_status() != pc::printer_ready) {
        statusline("Printer not ready", true);
    } else if (prnpage(912, 0, 0, 0, 0)) {
        statusline("^ P R I N T I N G ", false);
        prnclear();
        job.page();
        prnsend(title);
        prnfree();
        // Calling an empty std::function would throw, hence the test.
        if (job.afterpage) job.afterpage();
        statusline("", false);
    }
    xdown = xview;
}

void keyloop(const PictureStage& p) {
    stage = 0;
    p.fullwindow();
    p.screen();
    for (;;) {
        const pc::Key k = pc::read_key();
        if (k.ch == 0) {
            if (k.scan == 23) switchcolors();
            continue;
        }
        const int c = k.ch & ~0x20;
        if (c == 'B') {
            if (k.shift & (pc::shift_right | pc::shift_left)) p.fullwindow();
            // The dialog works in text mode; the screen callback has to bring the graphics back.
            pc::restore_crt_mode();
            p.definewindow();
            p.screen();
        } else if (c == 'P') {
            p.print();
        } else if (c == 'C') {
            break;
        }
    }
    pc::restore_crt_mode();
}

}  // namespace frame
