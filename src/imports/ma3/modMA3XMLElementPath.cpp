/*
 * Keeps the open XML elements as a stack whose last entry is the innermost.
 */
#include "imports/ma3/modMA3XMLElementPath.h"

#include "platform/runtime/OrvException.h"

void modMA3XMLElementPath::Pop(const QString& name)
{
    (void)name;
    // removeLast() needs a non-empty list, so the check comes first.
    if (mOpenElements.isEmpty())
        throw OutOfBoundsException(QStringLiteral("modMA3XMLElementPath.Pop"));
    mOpenElements.removeLast();
}

QString modMA3XMLElementPath::ParentElement() const
{
    const qsizetype n = mOpenElements.size();
    // With A, B and C open, n is 3 and index 1 gives B.
    return n >= 2 ? mOpenElements.at(n - 2) : QString();
}

bool modMA3XMLElementPath::IsElementOpen(const QString& name) const
{
    for (const QString& open : mOpenElements)
        if (open.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
