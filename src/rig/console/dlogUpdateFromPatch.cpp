/*
 * Asks how rig data should be updated from the console patch and returns the answer as a
 * CPatchUpdateDlogState, or nothing when the user backs out. The constructor lays out and connects
 * the controls; ShowUpdateFromConsolePatchDlog adapts them to the console format and runs the
 * dialog. The button handlers pass the answer through dlogReturnObject, which is set only by OK
 * and is read after exec returns.
 */
#include "rig/console/dlogUpdateFromPatch.h"

#include "common/modMessages.h"
#include "platform/text/FwText.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/ExclusiveButtons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The console data format for which the Fixture choice is disabled, leaving Channel as the range
// type.
constexpr int64_t kEosFormat = 3;

// Works for widget types with a (text, parent) constructor, which the labels, boxes, buttons and
// edit fields here share. The parent owns the result.
template <class W>
W* make(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* w = new W(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

} // namespace

// Creates everything in its default state: both boxes unticked, Channel selected and the range
// blank. The handlers are connected before Event_Open runs.
dlogUpdateFromPatch::dlogUpdateFromPatch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogUpdateFromPatch"));
    setWindowTitle(QStringLiteral("Update From Console Patch"));
    // A sheet of the main window that opens it.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(402, 322));

    Label1 = make<QLabel>(this, "Label1", QStringLiteral("Update Rig Data from Console Patch"), 20, 14, 362, 20);
    Label1->setAlignment(Qt::AlignCenter);
    ckbxUpdateOnlyDMXAddresses
        = make<QCheckBox>(this, "ckbxUpdateOnlyDMXAddresses", QStringLiteral("Update ONLY DMX Addresses."), 20, 46, 362, 20);
    ckbxUpdateOnlyDMXAddresses->setToolTip(QStringLiteral("Will only update the DMX addresses of existing Rig Data fixtures."));
    ckbxDoNotAddFixtures = make<QCheckBox>(this, "ckbxDoNotAddFixtures", QStringLiteral("Do Not Add Fixtures."), 20, 78, 362, 20);
    ckbxDoNotAddFixtures->setToolTip(QStringLiteral("Will only update existing fixtures in the Rig Data."));
    pushOK = make<QPushButton>(this, "pushOK", QStringLiteral("OK"), 302, 282, 80, 20);
    pushCancel = make<QPushButton>(this, "pushCancel", QStringLiteral("Cancel"), 210, 282, 80, 20);
    gboxChannelRange = make<QGroupBox>(this, "gboxChannelRange", QStringLiteral("Channel Range"), 20, 110, 362, 160);

    // The layout gives the group's controls in window coordinates.
    const int gx = 20, gy = 110;
    QWidget* g = gboxChannelRange;
    radoChannel = make<QRadioButton>(g, "radoChannel", QStringLiteral("Channel"), 33 - gx, 137 - gy, 100, 20);
    radoChannel->setChecked(true);
    radoFixture = make<QRadioButton>(g, "radoFixture", QStringLiteral("Fixture"), 33 - gx, 169 - gy, 100, 20);
    Label2 = make<QLabel>(g, "Label2", QStringLiteral("From :"), 33 - gx, 201 - gy, 47, 20);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textFrom = make<QLineEdit>(g, "textFrom", QString(), 86 - gx, 199 - gy, 60, 22);
    textTo = make<QLineEdit>(g, "textTo", QString(), 211 - gx, 199 - gy, 60, 22);
    Label3 = make<QLabel>(g, "Label3", QStringLiteral("To:"), 158 - gx, 201 - gy, 47, 20);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = make<QLabel>(g, "Label4", QStringLiteral("Leave fields blank for all channels."), 33 - gx, 233 - gy, 336, 20);

    ExclusiveButtons::Join(this, {radoChannel, radoFixture});
    // The focus goes from the two boxes to OK and Cancel and only then into the range group, so
    // the order differs from the layout from top to bottom.
    setTabOrder(ckbxUpdateOnlyDMXAddresses, ckbxDoNotAddFixtures);
    setTabOrder(ckbxDoNotAddFixtures, pushOK);
    setTabOrder(pushOK, pushCancel);
    setTabOrder(pushCancel, radoChannel);
    setTabOrder(radoChannel, radoFixture);
    setTabOrder(radoFixture, textFrom);
    setTabOrder(textFrom, textTo);

    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    DialogKeys::Set(this, pushOK, pushCancel);
    Event_Open();
}

void dlogUpdateFromPatch::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

// Clears the previous answer before each run, so an earlier OK cannot be returned after a cancel.
// The choices themselves are not reset here.
std::optional<CPatchUpdateDlogState> dlogUpdateFromPatch::ShowUpdateFromConsolePatchDlog(QWidget* parent,
                                                                                         int64_t consoleDataFormat)
{
    radoFixture->setEnabled(consoleDataFormat != kEosFormat);
    // The flags are passed along because setParent with a parent alone clears the window flags,
    // and the dialog would become a plain child inside its parent.
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    // Escape (Cancel) and the close box leave no answer.
    dlogReturnObject.reset();
    exec();
    return dlogReturnObject;
}

// Collects the controls into one state and keeps it before accept() ends the run. IsChannel false
// means the range counts fixtures. The range texts go through ValInt as typed, with no check here
// that From is below To.
void dlogUpdateFromPatch::pushOK_Action()
{
    CPatchUpdateDlogState state;
    state.UpdateOnlyDMXAddress = ckbxUpdateOnlyDMXAddresses->isChecked();
    state.DoNotAddFixtures = ckbxDoNotAddFixtures->isChecked();
    state.IsChannel = radoChannel->isChecked();
    state.RangeFrom = fw::ValInt(textFrom->text());
    state.RangeTo = fw::ValInt(textTo->text());
    // Updating only addresses applies to existing fixtures, so it implies adding none. With just
    // the first box ticked, both flags come back true; the box on screen stays unticked.
    if (state.UpdateOnlyDMXAddress)
        state.DoNotAddFixtures = true;
    dlogReturnObject = state;
    accept();
}

// Leaves no answer, so the caller gets an empty optional, which differs from an OK with every
// control at its default.
void dlogUpdateFromPatch::pushCancel_Action()
{
    dlogReturnObject.reset();
    reject();
}
