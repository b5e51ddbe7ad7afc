/*
 * Looks a stack number up by linear search; an empty list matches nothing.
 */
#include "imports/vx76/stream/Vx76ImportOptions.h"

#include "platform/text/FwText.h"

bool Vx76ImportOptions::IsStackNumberInArray(const QString& stackNumber) const
{
    for (const QString& entry : StackNumberArray) {
        if (fw::TextEquals(entry, stackNumber))
            return true;
    }
    return false;
}
