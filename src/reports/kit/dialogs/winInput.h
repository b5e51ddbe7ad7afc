#pragma once

#include <QString>

// The report kit's one-line input prompt, asked through the prompt service's
// text prompt. A caller makes one per prompt, calls GetInput and then reads
// bCancelled.
class winInput {
public:
    // Asks with the prompt and the two button captions (an empty cancel caption
    // hides that button). A non-empty warning refuses an input that is empty
    // after trimming: "Validation Error", two line ends and the warning are
    // shown and the prompt stays open. Masked hides the typed characters.
    // Returns the field's text when the prompt closed, untrimmed, whichever
    // button closed it.
    QString GetInput(const QString& prompt, const QString& defaultCaption, const QString& cancelCaption,
                     const QString& noValueWarning, bool masked);

    // True when the cancel button closed the prompt.
    bool bCancelled = false;
};
