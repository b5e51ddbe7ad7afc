/*
 * Lists the profile's stored columns from the shared column macros and turns a mode number into
 * its parameter list. A lookup picks the text member for the mode and then splits it at the
 * semicolons.
 */
#include "records/profiles/CFixtureProfile.h"

KE_FIELD_TABLE(CFixtureProfile){FIXTURE_PROFILE_OLDER_COLUMNS(KE_LIST_FIELD) FIXTURE_PROFILE_OLDER_CELL_COUNTS(KE_LIST_FIELD)
                                    FIXTURE_PROFILE_LATER_COLUMNS(KE_LIST_FIELD)}

#define PARAMETER_LIST_MEMBER(kind, name) &CFixtureProfile::name,

QString CFixtureProfile::*CFixtureProfile::ParameterListField(int64_t mode)
{
    static QString CFixtureProfile::*const lists[kModes]
        = {KE_EACH_1_10(PARAMETER_LIST_MEMBER, text, Control_DMXModeParameterList)
               KE_EACH_11_20(PARAMETER_LIST_MEMBER, text, Control_DMXModeParameterList)};
#undef PARAMETER_LIST_MEMBER
    // Mode 0 or 21 gives null, which callers must test before using the member pointer.
    if (mode < 1 || mode > kModes)
        return nullptr;
    // Mode 1 is at index 0, so mode 11 reads lists[10], the first entry of the second macro group.
    return lists[mode - 1];
}

QStringList CFixtureProfile::GetParametersForMode(int64_t mode) const
{
    QString CFixtureProfile::*list = ParameterListField(mode);
    return UnpackParameters(list ? this->*list : QString());
}

QString CFixtureProfile::PackParameters(const QStringList& items) const { return items.join(QChar(';')); }

QStringList CFixtureProfile::UnpackParameters(const QString& text) const
{
    // Splitting an empty text would give one empty name instead of none.
    if (text.isEmpty())
        return {};
    return text.split(QChar(';'));
}
