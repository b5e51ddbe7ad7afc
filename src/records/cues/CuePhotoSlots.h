/*
 * Lets code handle a cue's four photos in a loop by holding, for each place, pointers to the
 * members that make up that photo.
 */
#pragma once

#include "records/cues/CCueList_CueInfo.h"

// The fields of a cue's four photo places, by place (0 to 3).
struct CuePhotoSlot {
    FwPicture CCueList_CueInfo::*picture;
    QString CCueList_CueInfo::*caption;
    QString CCueList_CueInfo::*vectorData;
    int64_t CCueList_CueInfo::*reference;
};

// The index is the photo number less one: cue.*kCuePhotoSlots[2].caption reads Image3Caption. Each
// row must keep the members of one photo, in the struct's order.
inline constexpr CuePhotoSlot kCuePhotoSlots[4] = {
    {&CCueList_CueInfo::Image1, &CCueList_CueInfo::Image1Caption, &CCueList_CueInfo::Image1VectorData,
     &CCueList_CueInfo::Image1UseReference},
    {&CCueList_CueInfo::Image2, &CCueList_CueInfo::Image2Caption, &CCueList_CueInfo::Image2VectorData,
     &CCueList_CueInfo::Image2UseReference},
    {&CCueList_CueInfo::Image3, &CCueList_CueInfo::Image3Caption, &CCueList_CueInfo::Image3VectorData,
     &CCueList_CueInfo::Image3UseReference},
    {&CCueList_CueInfo::Image4, &CCueList_CueInfo::Image4Caption, &CCueList_CueInfo::Image4VectorData,
     &CCueList_CueInfo::Image4UseReference},
};
