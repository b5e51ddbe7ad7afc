/*
 * Holds the cue list's display switches and answers questions about its columns. String commands
 * flip the switches for cue parts and photo annotations. Column headings and console names come
 * from the shared key table, combined with the show's data format where needed. That format is
 * fetched through a callback, which must be set before such a lookup.
 */
#include "cues/cntCueList.h"

#include "cues/CueListColumnKeys.h"
#include "platform/OrvException.h"

cntCueList::cntCueList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCueList"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Action names match regardless of case, and an unknown action changes nothing.
void cntCueList::UserActionDispatch(const QString& action, const QString& parameter)
{
    (void)parameter;
    // The view's other commands arrive with the view's own issue.
    if (action.compare(QLatin1String("Hide Cue Parts"), Qt::CaseInsensitive) == 0)
        mHideCueParts = true;
    else if (action.compare(QLatin1String("Show Cue Parts"), Qt::CaseInsensitive) == 0)
        mHideCueParts = false;
    else if (action.compare(QLatin1String("Hide Photo Annotations"), Qt::CaseInsensitive) == 0)
        mHidePhotoDrawing = true;
    else if (action.compare(QLatin1String("Show Photo Annotations"), Qt::CaseInsensitive) == 0)
        mHidePhotoDrawing = false;
}

bool cntCueList::DoesCueListGridHaveFocus() const { return false; }

const QList<QPair<QString, int>>& cntCueList::DefaultColumnWidths()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<QPair<QString, int>> widths = CueListColumnKeys::InitialWidths();
    return widths;
}

// The caller's name goes into the exception, showing which lookup lacked a format source.
int64_t cntCueList::consoleDataFormat(const char* who) const
{
    if (!mFormatSource)
        throw NilObjectException(QString::fromLatin1(who));
    return mFormatSource();
}

QString cntCueList::GetConsoleSpecificColumnName(const QString& key) const
{
    const CueListColumnKeys::Key* found = CueListColumnKeys::Find(key);
    if (!found)
        return key;
    return CueListColumnKeys::Heading(*found, key, consoleDataFormat("cntCueList.GetConsoleSpecificColumnName"));
}

QString cntCueList::GetConsoleSpecificColumnType(const QString& key) const
{
    const CueListColumnKeys::Key* found = CueListColumnKeys::Find(key);
    if (!found)
        return QString();
    // Keys that do not depend on the format are answered with a placeholder 0, so they work
    // without a format source.
    if (!CueListColumnKeys::ConsolesDependOnFormat(*found))
        return CueListColumnKeys::Consoles(*found, 0);
    return CueListColumnKeys::Consoles(*found, consoleDataFormat("cntCueList.GetConsoleSpecificColumnType"));
}
