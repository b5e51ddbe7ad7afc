/*
 * Reaches the data view interface by a cross cast from the current document window, and derives
 * the default column list from the virtual slot count, so overriding the count alone changes the
 * columns too.
 */
#include "cues/dataviews/IConsoleDataViewDocument.h"

#include "commands/IDocumentWindow.h"
#include "cues/tracking/CTrackedCueData.h"
#include "platform/runtime/OrvException.h"

QString IConsoleDataViewDocument::TrackedCueDataColumns() const
{
    return CTrackedCueData::ColumnsForParameters(TrackedCueDataSlotCount());
}

IConsoleDataViewDocument* IConsoleDataViewDocument::Current()
{
    return dynamic_cast<IConsoleDataViewDocument*>(IDocumentWindow::Current());
}

IConsoleDataViewDocument& IConsoleDataViewDocument::Require(const QString& who)
{
    IConsoleDataViewDocument* doc = Current();
    if (!doc)
        throw NilObjectException(who);
    return *doc;
}
