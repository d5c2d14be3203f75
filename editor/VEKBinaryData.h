#pragma once

// The PNG bytes of the built-in image `id` and, through size, their number;
// null and 0 for an id without an image.
const void* getVEKBinaryData(unsigned id, unsigned& size);
