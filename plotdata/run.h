// The plot-data run: the question, the isoline values, the field and the grid, then the plot
// outline file MOSAIC.AUX and the plot isoline file POLUPO.AUX.
#pragma once

#include <string>
#include <vector>

namespace plot {

// The question's second line (50 characters shown): " of the reconstructed " and the
// words "concentration field?", or the first 20 characters of the figure title (line 3 of
// LEGEND.AUX, already cut or filled to 20), then " (Y/N): ".
std::string question_text(const std::vector<std::string>& legend);

// The whole run, from the question to the closed plot files.
void run();

}  // namespace plot
