#pragma once

// The refresh the console fixture profile commands send after each run: the
// console patch view of the document that is current when the command runs,
// looked up then, refills its profile list. With no show open nothing is sent.
namespace ConsolePatchViewRefresh {

void Send();

} // namespace ConsolePatchViewRefresh
