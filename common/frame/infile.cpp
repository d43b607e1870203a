/*
 * Opens a file the program cannot do without, or hands its name in capitals to fatal.
 */
#include "common/frame/infile.h"

#include <cctype>
#include <string>

#include "common/frame/msgbox.h"
#include "platform/graph.h"

namespace frame {

std::unique_ptr<pc::InFile> openrequired(std::string_view name) {
    auto f = pc::InFile::open(name);
    if (f) return f;
    std::string shown(name);
    // The cast to unsigned char matters: toupper is undefined for negative values.
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The message box is a text screen.
    if (pc::in_graphics()) pc::restore_crt_mode();
    fatal(msgcode('e', '3'), shown);
}

}  // namespace frame
