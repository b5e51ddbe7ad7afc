/*
 * Fills in a caution box for a sequence that is already stored and returns the button pressed; the
 * replacing itself is left to the caller.
 */
#include "imports/ImportPrompts.h"

namespace ImportPrompts {

Prompts::Button AskToReplaceSequence(const QString& sequenceID, QWidget* parent, bool offerYesToAll)
{
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    // Joined rather than filled in with arg, so an ID holding "%1" shows as it is.
    d.message = QStringLiteral("Sequence '") + sequenceID
                + QStringLiteral("' is already in the database. It will be replaced with this import.");
    d.explanation = QStringLiteral("Cue info/photos will not be affected.");
    d.actionCaption = QStringLiteral("OK");
    d.cancelVisible = true;
    if (offerYesToAll) {
        d.alternateCaption = QStringLiteral("Yes to All");
        d.alternateVisible = true;
    }
    d.parent = parent;
    return Prompts::instance().ShowDialog(d);
}

} // namespace ImportPrompts
