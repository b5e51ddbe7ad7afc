#pragma once

#include <QCursor>
#include <optional>

// The application-wide mouse cursor, kept over Qt's override cursor stack at
// most one level deep: setting a cursor while ours is shown replaces it, and
// the standard pointer removes only the level this helper put there, so a
// wait cursor set elsewhere is never popped. Main thread only.
namespace AppCursor {

void Set(const QCursor& cursor);
// Back to the standard pointer.
void SetStandard();
// The cursor this helper shows, none while the standard pointer is up.
std::optional<QCursor> Current();

// The wait cursor for a scope, whichever way the scope ends.
class WaitCursor {
public:
    WaitCursor() { Set(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { SetStandard(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace AppCursor
