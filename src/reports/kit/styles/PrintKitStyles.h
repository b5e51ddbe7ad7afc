#pragma once

#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

namespace PAF_PrintKit {

class PrintOval;
class PrintRect;
class PrintText;

// The kit-wide style dictionary and the operations around it. One dictionary
// for the whole run, shared by every designer window, report preview and the
// program's reports view: absent until LoadStyles, GatherItemStyles or the
// loading of a template's style list creates it, then alive until the program
// ends. Main thread only, without a lock; a report run reads a Snapshot.

// The dictionary; null while it is absent.
StyleDictionary* dStyles();
// The dictionary, created empty when it is absent.
StyleDictionary& EnsureStyles();
// Makes the dictionary absent again (tests start from a fresh run this way).
void DiscardStyles();

// Creates the dictionary when absent and adds the styles of the "Styles" file
// of the report preferences folder: the first record of a name wins and a name
// already present keeps its style. While the file is missing, stores the
// fallback "DefaultStyle" (Arial 10, no type), replacing any entry of that name.
// An unreadable file, text that is not JSON, a top-level object with members
// and an element that is not an object raise an OrvException carrying the
// reason; the styles stored before stay.
void LoadStyles();

// Creates the dictionary when absent (a fresh empty one when `reset`), then
// gives every text, rectangle and oval item whose style name is not a key a
// style made from its own attributes, storing that style unless its name is
// already a key. Other items are passed over. `bands` may be null.
void GatherItemStyles(const BandList* bands, bool reset);

// A new style from the item's attributes, named by the kit's rules; the item's
// DorizaStyle takes the name. The style is not stored; the dictionary must exist.
std::shared_ptr<PrintStyle> StyleFromText(PrintText& item);
std::shared_ptr<PrintStyle> StyleFromRect(PrintRect& item);
std::shared_ptr<PrintStyle> StyleFromOval(PrintOval& item);

// A new fallback style "DefaultStyle": a "Text" style in Verdana 11. Not stored.
std::shared_ptr<PrintStyle> NewDefaultStyle();

// The text form of each value, in order: texts unchanged, Booleans "True" or
// "False", numbers as the framework writes them, colours as "&h" AARRGGBB.
QStringList VariantArrayToStrings(const QVariantList& values);

// The alignment word of a text item's alignment code: 0 and 1 "Left",
// 2 "Center", 3 "Right", 4 "Justify", anything else "Left".
QString AlignmentText(int64_t alignment);

// Whether a fill colour counts as no fill in a generated text style name:
// opaque white and the all-ones value (transparent white) both do.
bool IsNoFillColor(FwColor fill);

} // namespace PAF_PrintKit
