/*
 * Default answers: no rectangle, an open that fails but keeps the parent, and a close that forgets
 * it.
 */
#include "platform/vst2/AEffEditor.h"

bool AEffEditor::getRect(ERect** rect)
{
    *rect = nullptr;
    return false;
}

bool AEffEditor::open(void* parent)
{
    systemWindow = parent;
    return false;
}

void AEffEditor::close()
{
    systemWindow = nullptr;
}
