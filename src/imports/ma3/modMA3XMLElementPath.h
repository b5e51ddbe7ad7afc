#pragma once

#include <QString>
#include <QStringList>

// The names of the elements open at the current point of one file's parse,
// outermost first. The root handler owns it (one per parse, so no path is
// shared between threads): it clears it when built, pushes each start
// element before the chain sees it and pops after the chain saw its end.
class modMA3XMLElementPath {
public:
    void Clear() { mOpenElements.clear(); }
    void Push(const QString& name) { mOpenElements.append(name); }
    // Removes the last entry whatever the name; raises OutOfBoundsException on an empty path.
    void Pop(const QString& name);
    // The element enclosing the innermost open one; empty with fewer than two open.
    QString ParentElement() const;
    // Whether any open element has that name, ignoring letter case.
    bool IsElementOpen(const QString& name) const;
    const QStringList& OpenElements() const { return mOpenElements; }

private:
    QStringList mOpenElements;
};
