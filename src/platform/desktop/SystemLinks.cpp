/*
 * Passes each address to the installed opener if there is one, otherwise to QDesktopServices.
 */
#include "platform/desktop/SystemLinks.h"

#include <QDesktopServices>

namespace SystemLinks {
namespace {
std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> o;
    return o;
}
} // namespace

bool ShowURL(const QUrl& url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

// An empty function restores the desktop's own handling.
void SetOpener(std::function<bool(const QUrl&)> o) { opener() = std::move(o); }

} // namespace SystemLinks
