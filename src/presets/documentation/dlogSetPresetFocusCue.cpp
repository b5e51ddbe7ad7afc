/*
 * Offers four tick boxes and hands their states to the caller once OK is pressed. OK, Cancel and
 * reject() all end in DialogClose, which copies the boxes into members on OK and then ends the
 * modal loop. ShowDialog, waiting in exec, passes those members on. mClickedOK is not reset
 * anywhere, so one dialog object serves one showing.
 */
#include "presets/documentation/dlogSetPresetFocusCue.h"

#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

dlogSetPresetFocusCue::dlogSetPresetFocusCue(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogSetPresetFocusCue"));
    setWindowTitle(QStringLiteral("Set All Presets Focus Cue"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(460, 289));
    auto check = [this](const char* name, const QString& caption, int top, int width) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(20, top, width, 20);
        return c;
    };
    auto label = [this](const char* name, const QString& text, int top, int height) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(20, top, 420, height);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto button = [this](const char* name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 249, 80, 20);
        return b;
    };
    // Created in the order of the keyboard focus.
    ckbxOnlyEmptySet = check("ckbxOnlyEmptySet", QStringLiteral("Only look up Set if previously empty."), 103, 326);
    // Matches the unticked box it depends on. No toggled signal comes at the start, so the state
    // has to be set by hand.
    ckbxOnlyEmptySet->setEnabled(false);
    Label1 = label("Label1",
                   QStringLiteral("This command will set a Presets 'Focus Cue' if all the channels in the preset are used for "
                                  "the first time in the same cue."),
                   14, 45);
    ckbxOnlyEmptyCues = check("ckbxOnlyEmptyCues", QStringLiteral("Only set Focus Cue if previously empty."), 71, 393);
    pushOK = button("pushOK", QStringLiteral("OK"), 360);
    pushCancel = button("pushCancel", QStringLiteral("Cancel"), 268);
    Label2 = label("Label2",
                   QStringLiteral("Optionally if the channels are not all in the same cue, then you can choose to use the "
                                  "lowest or highest cue used by the channels."),
                   135, 38);
    ckbxUseHighestCue = check("ckbxUseHighestCue", QStringLiteral("Use highest cue in channels."), 185, 393);
    ckbxUseLowestCue = check("ckbxUseLowestCue", QStringLiteral("Use lowest cue in channels."), 217, 393);
    DialogKeys::Set(this, pushOK, pushCancel);

    // toggled also fires when code changes the box, so the dependent box follows in that case too.
    connect(ckbxOnlyEmptyCues, &QCheckBox::toggled, this, [this] { ckbxOnlyEmptyCues_Action(); });
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    Event_Open();
}

// Needs both buttons already placed, hence the call at the end of the constructor. OK is created
// at 360 and Cancel at 268; the swap puts OK on the left.
void dlogSetPresetFocusCue::Event_Open() { modMessages::SwapButtonPositions(pushOK, pushCancel); }

// Unticking also clears the dependent box. A tick left on a disabled box would otherwise still be
// read by DialogClose.
void dlogSetPresetFocusCue::ckbxOnlyEmptyCues_Action()
{
    if (ckbxOnlyEmptyCues->isChecked()) {
        ckbxOnlyEmptySet->setEnabled(true);
        return;
    }
    ckbxOnlyEmptySet->setEnabled(false);
    ckbxOnlyEmptySet->setChecked(false);
}

void dlogSetPresetFocusCue::DialogClose(bool clickedOK)
{
    if (clickedOK) {
        mOnlyEmptyCues = ckbxOnlyEmptyCues->isChecked();
        mOnlyEmptySet = ckbxOnlyEmptySet->isChecked();
        mUseHighestCue = ckbxUseHighestCue->isChecked();
        mUseLowestCue = ckbxUseLowestCue->isChecked();
        mClickedOK = true;
    }
    // Calls done directly because reject() is overridden to come here; calling reject() for Cancel
    // would recurse without end.
    done(clickedOK ? QDialog::Accepted : QDialog::Rejected);
}

bool dlogSetPresetFocusCue::ShowDialog(bool& onlyEmptyCues, bool& onlyEmptySet, bool& useHighestCue, bool& useLowestCue)
{
    exec();
    if (!mClickedOK)
        return false;
    onlyEmptyCues = mOnlyEmptyCues;
    onlyEmptySet = mOnlyEmptySet;
    // The highest and lowest boxes are not linked to each other, so the caller can receive both as
    // true.
    useHighestCue = mUseHighestCue;
    useLowestCue = mUseLowestCue;
    return true;
}
