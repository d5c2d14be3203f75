#pragma once

// Writes at most maxChars characters of source and a NUL into destination,
// which the host sized for the interface's limit; a null source gives "".
void copyVstText(char* destination, const char* source, int maxChars);
