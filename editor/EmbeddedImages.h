#pragma once

// One PNG image built into the plug-in.
struct EmbeddedImage {
    unsigned id;
    const unsigned char* data;
    unsigned size;
};

// Made at build time from editor/images, ordered by id.
extern const EmbeddedImage kEmbeddedImages[];
extern const unsigned kEmbeddedImageCount;
