#pragma once

#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QString>

namespace PAF_PrintKit {

// The styles a report template carries in its "Styles" member, built from the
// design canvas's bands when the template is saved or run. Main thread only:
// they read and change the kit-wide dictionary (dStyles), which must exist.

// The template's styles: "DefaultStyle" (the kit-wide one, else a new
// fallback) first, then band by band the styles its script names and one
// style per text, rectangle and oval item. Text items take the first kit-wide
// style equal to theirs in all but name, else a new style named by the
// template rule, which is also stored kit-wide; rectangles and ovals keep a
// kit-wide style their DorizaStyle names, else get a new "ShapeStyle_<n>" kept
// in the template only. Sets the items' DorizaStyle; shows a message box for
// each script reference to a style the kit-wide dictionary lacks.
StyleDictionary BuildReportStylesJSON(const BandList& bands);

// Adds to `styles` every kit-wide style that a SC_SetStyle(…,"name") call of
// the script names, one box per reference to a style the kit-wide dictionary
// lacks.
void AddScriptStyles(const QString& script, StyleDictionary& styles);

} // namespace PAF_PrintKit
