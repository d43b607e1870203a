/*
 * Holds the dialogue that decides whether a run goes on and what it shows. The mass-balance notice
 * draws a box by screen position and may delete INFORM5.AUX. The component notices write plain
 * records and return a verdict, on which the caller ends the run, marks the component as trivial
 * or draws it.
 */
#include "isolines/notice.h"

#include <string>

#include "common/records/console.h"
#include "common/records/dialog.h"
#include "common/records/format.h"
#include "platform/dosfile.h"

namespace melvas {
namespace {

// CP437 box characters.
constexpr char tl = '\xC9', tr = '\xBB', bl = '\xC8', br = '\xBC', horiz = '\xCD', vert = '\xBA';

void at(int row, const std::string& text, int col = 10) {
    rt::con::set_text_position(row, col);
    rt::con::out_text(text);
}

const char* const notice_text[] = {
    "                MASS BALANCE                      ",
    "The diffuse input is included in the mass balance.",
    "Unfortunately, you cannot repeat illustrations of",
    "the concentration field for each component of the",
    "                diffuse input,",
    "             except, in the case:",
    "You erase the information about the diffuse input",
    "     and calculate the diffuse input anew.",
};

const char* const component_0_text[] = {
    " An illustration follows of the component of the total",
    " field that is caused by:",
    "       a) input at F-points,",
    "       b) the total input/output through the open boundaries,",
    "       c) input at Qi-points.",
};

const char* const component_1_text[] = {
    " The last step of the processing consists of a sequence of illustrations",
    " each representing one component of the total field. This process ends",
    " after your first negative reply to the question about illustarting any",
    "                of the component fields.",
};

// The component record and the question; false on N.
bool illustration_question(int32_t kcomp) {
    rt::con::record("");
    rt::con::record(" The component " + rt::fmt_I(kcomp, 2) +
                    " of the total field is illustrated.");
    rt::con::record("");
    rt::con::open_record(" Do you wish this illustration? (Y/N):");
    // Only n or N declines; an empty line, read as ' ', accepts.
    return !rt::con::no(rt::con::answer());
}

}  // namespace

bool mass_balance_notice() {
    rt::con::clear_screen();
    conc::Colours colours;
    {
        // The screen is already cleared when this fails, but no question has been asked and
        // INFORM5.AUX is untouched.
        auto indcol = pc::InFile::open("INDCOL.DAT");
        if (!indcol) return false;
        colours = conc::read_colours(*indcol);
    }
    rt::con::set_background_colour(colours.ibk);
    rt::con::set_text_colour(colours.itx);

    const std::string blank(63, ' ');
    // Two blanks, a bar, 57 columns, a bar and two blanks make 63, the width of the blank rows, so
    // the margin around the box is even.
    const std::string side = "  " + std::string(1, vert) + std::string(57, ' ') + vert + "  ";
    at(6, blank);
    at(7, blank);
    at(8, "  " + std::string(1, tl) + std::string(57, horiz) + tr + "  ");
    for (int row = 9; row <= 18; ++row) at(row, side);
    // The text goes over the sides already drawn, in rows 11 to 18. Its 51 columns from column 16
    // end at 66, inside the interior of 13 to 69, so the bars survive.
    for (int k = 0; k < 8; ++k) at(11 + k, rt::fmt_A(notice_text[k], 51), 16);
    at(19, side);
    at(20, side);
    at(21, "  " + std::string(1, bl) + std::string(57, horiz) + br + "  ");
    at(22, blank);

    rt::con::empty_line_group();
    rt::con::empty_line_group();
    rt::con::record(" Do you wish to preserve the infornation");
    rt::con::open_record(" about the diffuse input? (Y/N): ");
    // Here only y or Y preserves the file, so an empty line deletes it, unlike the illustration
    // question, where it accepts.
    if (!rt::con::yes(rt::con::answer())) {
        pc::remove_file("INFORM5.AUX");
        rt::con::empty_line_group();
    }
    return true;
}

Component component_notices(int32_t kcomp, const conc::Weights& w) {
    // Component 0 gets its text and question before the weight is looked at.
    if (kcomp == 0) {
        for (const char* t : component_0_text) rt::con::record(rt::fmt_A(t, 80));
        if (!illustration_question(kcomp)) return Component::declined;
    }
    // scales() has to be asked first: the weight of component K is at index K - 1, which is no
    // valid index for 0 or -1. The test also precedes the text for component 1, so a trivial
    // component 1 gets neither that text nor the question.
    if (w.scales(kcomp) && w.w[static_cast<size_t>(kcomp - 1)] == 0.0f) {
        rt::con::record("");
        rt::con::record(" The component" + rt::fmt_I(kcomp, 2) +
                        " of the total field is trivial because");
        rt::con::record(" the corresponding component of the total input is zero.");
        return Component::trivial;
    }
    if (kcomp == 1) {
        for (const char* t : component_1_text) rt::con::record(rt::fmt_A(t, 80));
        if (!illustration_question(kcomp)) return Component::declined;
    }
    if (kcomp > 1 && !illustration_question(kcomp)) return Component::declined;
    // The total field, -1, matches none of the questions above and arrives here unasked.
    return Component::illustrated;
}

}  // namespace melvas
