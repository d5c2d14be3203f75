// Draws the editor as the user sees it, into the PNG file named on the
// command line: the full edition at its widest, with TX14 and 2x switched on.

#include <cstdio>

#include "editions/Edition.h"
#include "tools/pictures/OffscreenEditor.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture.png>\n", argv[0]);
        return 2;
    }
    OffscreenEditor editor;
    editor.open();
    if constexpr (!Edition::kIsStereo) {
        if (!editor.clickTx14() || !editor.clickTwoX()) {
            std::fprintf(stderr, "%s: the editor shows no TX14 or 2x button\n", argv[0]);
            return 1;
        }
    }
    editor.draw();
    if (!editor.writePng(argv[1])) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
