#pragma once

#include "platform/graphics/FwPicture.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>

// One entry of the gobo library (GoboLib) or a show's copy of it (Gobo_GoboLib):
// a gobo or colour of one maker, with the maker's reference for each size it
// comes in. Image keeps the picture's JPEG bytes exactly as stored.
class CGobo : public KE_ActiveRecord_Base {
    KE_RECORD(CGobo)
public:
    // Reference1 to Reference10 by number; empty outside 1 to 10.
    QString ReferenceNumber(int n) const;

    QString Title;
    QString Manufacturer;
    QString Reference;
    QString Size1, Size2, Size3, Size4, Size5, Size6, Size7, Size8, Size9, Size10;
    QString Reference1, Reference2, Reference3, Reference4, Reference5;
    QString Reference6, Reference7, Reference8, Reference9, Reference10;
    bool IsFullField = false;
    bool IsAColour = false;
    bool IsSquare = false;
    double TimeStamp = 0;
    FwPicture Image;
    QString Catagory;
};
