// Draws the editor's images into the folder given on the command line.

#include <cstdio>

#include "tools/images/ImageSet.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    ImageSet images(argv[1]);
    return images.writeAll() ? 0 : 1;
}
