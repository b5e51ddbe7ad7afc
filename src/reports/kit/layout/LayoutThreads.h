#pragma once

namespace PAF_PrintKit {

// True on the program's main thread (also where there is no application
// object yet, as in a benchmark without one). The identifier rules and the
// live style dictionary belong to it.
bool OnLayoutMainThread();

} // namespace PAF_PrintKit
