/*
 * Pairs the column names of a stored reference image with the record members that loads and saves
 * go through.
 */
#include "photos/reference/CReferenceImage.h"

KE_FIELD_TABLE(CReferenceImage)
{
    f.picture("ImageData", &CReferenceImage::ImageData);
    f.text("ImageVectorData", &CReferenceImage::ImageVectorData);
    f.int64("ImageRefID", &CReferenceImage::ImageRefID);
    f.text("ImageTitle", &CReferenceImage::ImageTitle);
    f.text("ImageFileName", &CReferenceImage::ImageFileName);
    f.uuid();
}
