/*
 * Copies a possibly null C string into a fixed host buffer, truncating at maxChars and always
 * writing a terminating NUL.
 */
#include "platform/vst2/VstText.h"

void copyVstText(char* destination, const char* source, int maxChars)
{
    int length = 0;
    if (source) {
        while (length < maxChars && source[length] != '\0') {
            destination[length] = source[length];
            ++length;
        }
    }
    destination[length] = '\0';
}
