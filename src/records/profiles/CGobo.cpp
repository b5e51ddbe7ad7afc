/*
 * Ties the gobo's members to their column names and gives numbered access to the ten size
 * references. The references are separate members, so a small table of pointers stands in for an
 * array.
 */
#include "records/profiles/CGobo.h"

// Each entry pairs a column name with a member; the name must match the stored column, so renaming
// a member must leave the quoted text alone.
KE_FIELD_TABLE(CGobo)
{
    f.text("Title", &CGobo::Title);
    f.text("Manufacturer", &CGobo::Manufacturer);
    f.text("Reference", &CGobo::Reference);
    f.text("Size1", &CGobo::Size1);
    f.text("Size2", &CGobo::Size2);
    f.text("Size3", &CGobo::Size3);
    f.text("Size4", &CGobo::Size4);
    f.text("Size5", &CGobo::Size5);
    f.text("Size6", &CGobo::Size6);
    f.text("Size7", &CGobo::Size7);
    f.text("Size8", &CGobo::Size8);
    f.text("Size9", &CGobo::Size9);
    f.text("Size10", &CGobo::Size10);
    f.text("Reference1", &CGobo::Reference1);
    f.text("Reference2", &CGobo::Reference2);
    f.text("Reference3", &CGobo::Reference3);
    f.text("Reference4", &CGobo::Reference4);
    f.text("Reference5", &CGobo::Reference5);
    f.text("Reference6", &CGobo::Reference6);
    f.text("Reference7", &CGobo::Reference7);
    f.text("Reference8", &CGobo::Reference8);
    f.text("Reference9", &CGobo::Reference9);
    f.text("Reference10", &CGobo::Reference10);
    f.boolean("IsFullField", &CGobo::IsFullField);
    f.boolean("IsAColour", &CGobo::IsAColour);
    f.boolean("IsSquare", &CGobo::IsSquare);
    f.real("TimeStamp", &CGobo::TimeStamp);
    f.picture("Image", &CGobo::Image);
    f.uuid();
    // Spelled so in every stored file.
    f.text("Catagory", &CGobo::Catagory);
}

QString CGobo::ReferenceNumber(int n) const
{
    // Holds pointers, so only the chosen text is copied on return. The order matters: n = 3 reads
    // refs[2], which is Reference3.
    const QString* refs[] = {&Reference1, &Reference2, &Reference3, &Reference4, &Reference5,
                             &Reference6, &Reference7, &Reference8, &Reference9, &Reference10};
    if (n < 1 || n > 10)
        return {};
    return *refs[n - 1];
}
