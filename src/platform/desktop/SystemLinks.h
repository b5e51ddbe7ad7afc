#pragma once

#include <QUrl>
#include <functional>

// Hands a web or mail address to the operating system (browser, mail program).
namespace SystemLinks {

// False when the system could not take the address.
bool ShowURL(const QUrl& url);
// Replaces the hand-over (tests record instead of opening a browser).
void SetOpener(std::function<bool(const QUrl&)> opener);

} // namespace SystemLinks
