/*
 * Names the position's fields for the record base, copies one position into another and answers
 * its trims in metres or feet. Heights stay in the unit IsMetric tells and are converted only when
 * read. The further trims sit in AdditionalTrims as text, so UnpackAdditionalTrims must run before
 * the count, name or height is asked, and again after that text changes.
 */
#include "records/rig/CPosition.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

KE_FIELD_TABLE(CPosition)
{
    f.text("PositionName", &CPosition::PositionName);
    f.text("mNonDB_OriginalPositionName", &CPosition::mNonDB_OriginalPositionName);
    f.int64("ListOrderNumber", &CPosition::ListOrderNumber);
    f.int64("mNonDB_NumberOfFixtures", &CPosition::mNonDB_NumberOfFixtures);
    f.real("mNonDB_PositionWeight", &CPosition::mNonDB_PositionWeight);
    f.boolean("mNonDB_Error_Weight", &CPosition::mNonDB_Error_Weight);
    f.real("NormalOutTrim", &CPosition::NormalOutTrim);
    f.boolean("IsMetric", &CPosition::IsMetric);
    f.text("AdditionalTrims", &CPosition::AdditionalTrims);
    f.text("PositionNotes", &CPosition::PositionNotes);
    f.uuid();
    // mNonDB_UnpackedAdditionalTrimArray is a list, no stored kind: not in the table.
}

CPosition::CPosition(const CPosition* other)
{
    // Tested before the first use, since CopyIdentityFrom and the lines after it read through the
    // pointer.
    if (!other)
        throw NilObjectException(QStringLiteral("CPosition.Constructor"));
    CopyIdentityFrom(*other);
    // The fields are copied by hand: a member added to the class needs a line here as well as one
    // in the field table.
    PositionName = other->PositionName;
    mNonDB_OriginalPositionName = other->mNonDB_OriginalPositionName;
    ListOrderNumber = other->ListOrderNumber;
    mNonDB_NumberOfFixtures = other->mNonDB_NumberOfFixtures;
    mNonDB_PositionWeight = other->mNonDB_PositionWeight;
    mNonDB_Error_Weight = other->mNonDB_Error_Weight;
    NormalOutTrim = other->NormalOutTrim;
    IsMetric = other->IsMetric;
    AdditionalTrims = other->AdditionalTrims;
    PositionNotes = other->PositionNotes;
    UUID = other->UUID;
}

double CPosition::ConvertHeight(double value, bool inMetres) const
{
    // Equal flags mean the stored unit is the one asked for, so the value comes back untouched.
    // Otherwise 10 stored in metres answers 32.8083 feet, and 32.8083 stored in feet answers 10
    // metres.
    if (IsMetric == inMetres)
        return value;
    return IsMetric ? value * kFeetPerMetre : value / kFeetPerMetre;
}

double CPosition::GetOutTrim(bool inMetres) const { return ConvertHeight(NormalOutTrim, inMetres); }

void CPosition::UnpackAdditionalTrims()
{
    mNonDB_UnpackedAdditionalTrimArray.clear();
    // Splitting an empty text would give one empty piece, not an empty list.
    if (AdditionalTrims.isEmpty())
        return;
    mNonDB_UnpackedAdditionalTrimArray = AdditionalTrims.split(QStringLiteral("\r\n"));
}

int64_t CPosition::GetAdditionalTrimCount() const
{
    // "A;1", an empty line and "B;2" unpack to three pieces and count as 2, with B at index 3.
    int64_t count = 0;
    for (const QString& piece : mNonDB_UnpackedAdditionalTrimArray) {
        if (!piece.isEmpty())
            ++count;
    }
    return count;
}

QString CPosition::GetAdditionalTrimName(int64_t index) const
{
    const int64_t k = index - 1;
    if (k < 0 || k >= mNonDB_UnpackedAdditionalTrimArray.size())
        return {};
    const QString& piece = mNonDB_UnpackedAdditionalTrimArray[k];
    const qsizetype semi = piece.indexOf(QChar(';'));
    return semi < 0 ? piece : piece.left(semi);
}

double CPosition::GetAdditionalTrimHeight(int64_t index, bool inMetres) const
{
    const int64_t k = index - 1;
    if (k < 0 || k >= mNonDB_UnpackedAdditionalTrimArray.size())
        return 0;
    const QString& piece = mNonDB_UnpackedAdditionalTrimArray[k];
    // In "Low;4.5;note" the semicolons are at 3 and 7, so the three characters from 4 on, "4.5",
    // are the height. Without a second semicolon the rest of the piece is read.
    const qsizetype first = piece.indexOf(QChar(';'));
    if (first < 0)
        return ConvertHeight(0, inMetres);
    const qsizetype second = piece.indexOf(QChar(';'), first + 1);
    const QString height = second < 0 ? piece.mid(first + 1) : piece.mid(first + 1, second - first - 1);
    return ConvertHeight(fw::Val(height), inMetres);
}
