/*
 * Lets the user pair the fields of a rig text file's first record with rig fields, then passes the
 * pairing to an importer callback. One dialog at a time is kept behind a shared pointer;
 * ProcessTextFile stores the path, reads the first record into the left list and only then takes
 * the work hold and shows the dialog. Drops and the two heading buttons write rig field names into
 * column 1 of that list, and Import reads the column back in row order. A new separator or a reset
 * runs the read again, which rebuilds both lists. The importer has to be set before Import is
 * pressed, or the press just closes the dialog.
 */
#include "rig/textfiles/dlogImportRigCSV.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/modMessages.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/PlacedButtons.h"
#include "rig/textfiles/RigTextFields.h"
#include "rig/textfiles/RigTextImporter.h"
#include "rig/textfiles/RigTextListTips.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The pointer clears itself when the dialog is destroyed, so a deleted dialog reads as null here
// instead of leaving a dangling address.
QPointer<dlogImportRigCSV>& Shared()
{
    static QPointer<dlogImportRigCSV> instance;
    return instance;
}

} // namespace

dlogImportRigCSV* dlogImportRigCSV::ImplicitInstance()
{
    if (!Shared())
        Shared() = new dlogImportRigCSV();
    return Shared();
}

// Unlike ImplicitInstance this creates nothing: it gives null while no dialog exists or once the
// last one has closed.
dlogImportRigCSV* dlogImportRigCSV::OpenInstance() { return Shared(); }

// Event_Open uses the buttons and lists, so it has to run after createControls. Both run here,
// before the dialog is first shown.
dlogImportRigCSV::dlogImportRigCSV()
{
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    guarded("Event_Open", [this] { Event_Open(); });
}

dlogImportRigCSV::~dlogImportRigCSV() = default;

// Builds the controls first and connects their handlers afterwards, so the starting values set
// here do not fire handlers that use controls not yet created.
void dlogImportRigCSV::createControls()
{
    setObjectName(QStringLiteral("dlogImportRigCSV"));
    setWindowTitle(QStringLiteral("Import Rig CSV"));
    // A sheet over the main window that opens it; over none it is modal to the
    // whole program.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(772, 366));

    auto label = [this](const char* name, const char* text, int x, int y, int w, Qt::Alignment align) {
        return PlacedLabel(this, name, QString::fromLatin1(text), align, QRect(x, y, w, 20));
    };
    auto push = [this](const char* name, const char* text, int x, int y, int w, int h, void (dlogImportRigCSV::*handler)()) {
        return PlacedPushButton(this, name, QString::fromLatin1(text), QRect(x, y, w, h), handler);
    };
    auto check = [this](const char* name, const char* text, int x, int y, int w) {
        return Placed(new QCheckBox(QString::fromLatin1(text), this), name, x, y, w, 20);
    };

    // Created in the layout's order, which is also the tab order.
    mListImportFields = Placed(new FwListBox(this), "listImportFields", 20, 46, 364, 236);
    mStaticText1 = label("StaticText1", "Import Fields", 152, 14, 100, Qt::AlignHCenter);
    mListDBFields = Placed(new FwListBox(this), "listDBFields", 497, 46, 255, 236);
    mStaticText2 = label("StaticText2", "Database Fields", 570, 14, 100, Qt::AlignHCenter);
    mCkbxIgnoreFirstRecord = check("ckbxIgnoreFirstRecord", "Ignore First Record.", 20, 294, 150);
    mStaticText3 = label("StaticText3", "Field Separator :", 20, 326, 106, Qt::AlignLeft);
    mEditDelimiterChar = Placed(new QLineEdit(QStringLiteral(","), this), "editDelimiterChar", 130, 324, 33, 22);
    mEditDelimiterChar->setMaxLength(1);
    mPushImport = push("pushImport", "Import", 672, 325, 80, 20, &dlogImportRigCSV::pushImport_Action);
    mPushCancel = push("pushCancel", "Cancel", 580, 325, 80, 20, &dlogImportRigCSV::pushCancel_Action);
    DialogKeys::Set(this, mPushImport, mPushCancel);
    mBevlResetFields = push("bevlResetFields", "Reset Fields", 396, 260, 89, 22, &dlogImportRigCSV::bevlResetFields_Action);
    mCkbxTabDelimiter = check("ckbxTabDelimiter", "Tab delimiter", 175, 324, 154);
    mBevlLightwright = push("bevlLightwright", "Lightwight", 396, 46, 89, 22, &dlogImportRigCSV::bevlLightwright_Action);
    mBevlSuggeted = push("bevlSuggeted", "Suggested", 396, 80, 89, 22, &dlogImportRigCSV::bevlSuggeted_Action);
    mCkbxLightwrightFieldFormatted = check("ckbxLightwrightFieldFormatted", "Lightwright Field Formatting", 175, 294, 230);
    mCkbxLightwrightFieldFormatted->setToolTip(QStringLiteral("Will format exported fields for Lightwright."));

    // textChanged also fires when code sets the text, so ticking the tab box reads the first
    // record again through this same connection.
    connect(mEditDelimiterChar, &QLineEdit::textChanged, this,
            EventGuard::Guarded(QStringLiteral("dlogImportRigCSV.editDelimiterChar_TextChange"),
                                [this] { editDelimiterChar_TextChange(); }));
    connect(
        mCkbxTabDelimiter, &QCheckBox::toggled, this,
        EventGuard::Guarded(QStringLiteral("dlogImportRigCSV.ckbxTabDelimiter_Action"), [this] { ckbxTabDelimiter_Action(); }));

    // Column 0 holds the heading found in the file, column 1 the name of the rig field mapped to
    // it; an empty column 1 means not mapped.
    mListImportFields->ColumnCount(2);
    mListDBFields->ColumnCount(1);
    for (FwListBox* list : {mListImportFields, mListDBFields}) {
        list->HasHeading(true);
        list->SelectionType(0);
        list->HasVerticalScrollbar(true);
        list->HasHorizontalScrollbar(false);
    }
    RigTextListTips::Install(*mListDBFields);
    mListDBFields->EnableDrag(true);
    // The guard runs work that returns nothing, so the answer comes out through a captured local,
    // which stays false unless the handler gets as far as setting it.
    mListDBFields->SetDragRowHandler([this](int64_t row, QString& text) {
        bool start = false;
        guarded("listDBFields_DragRow", [&] { start = listDBFields_DragRow(row, text); });
        return start;
    });
    mListImportFields->SetDragOverHandler([this](int64_t x, int64_t y) {
        bool refuse = false;
        guarded("listImportFields_DragOver", [&] { refuse = listImportFields_DragOver(x, y); });
        return refuse;
    });
    mListImportFields->SetDropObjectHandler([this](int64_t x, int64_t y, const QString& text) {
        guarded("listImportFields_DropObject", [&] { listImportFields_DropObject(x, y, text); });
    });
    guarded("listImportFields_Open", [this] { listImportFields_Open(); });
}

void dlogImportRigCSV::guarded(const char* name, const std::function<void()>& work)
{
    EventGuard::Run(QStringLiteral("dlogImportRigCSV.") + QString::fromLatin1(name), work);
}

// Accept, reject and the close box all end here, which makes it the one place to give up the
// shared pointer. After an import the hold is already gone, and the reset then does nothing.
void dlogImportRigCSV::done(int result)
{
    // A closed dialog is not handed out again, even before it is deleted.
    if (Shared() == this)
        Shared() = nullptr;
    mHold.reset();
    QDialog::done(result);
}

// The record is read before the dialog is shown or the hold taken, so a failed read has neither to
// undo. A new dialog then stays hidden and is the one ImplicitInstance returns next.
void dlogImportRigCSV::ProcessTextFile(const QString& file, QWidget* parent)
{
    mFile = file;
    if (!readFirstRecord(file))
        return;
    // The present flags are passed along because setParent without them would turn the dialog into
    // a plain child widget. It also hides the widget, so it has to come before show().
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    // A second call while the dialog is already shown keeps the hold it has, so a single reset is
    // enough to release it.
    if (!mHold)
        mHold = std::make_unique<ModalWorkGuard>();
    show();
}

// Everything that can raise an IOException here comes before the lists are touched, so a failed
// read leaves the rows and mappings as they were. With "," as separator, a first record of "A,B,C"
// gives three rows, each with an empty column 1.
void dlogImportRigCSV::ProcessFirstRecord(const QString& file)
{
    QString record;
    QFile in(file);
    if (!file.isEmpty() && in.exists()) {
        if (!in.open(QIODevice::ReadOnly))
            throw IOException(QStringLiteral("The rig text file could not be opened: ") + in.errorString());
        // The whole file decides its encoding, as it does for the import.
        const QByteArray bytes = in.readAll();
        // readAll returns whatever it got even when it fails part way, so only the error state
        // tells a broken read from a short file.
        if (in.error() != QFileDevice::NoError)
            throw IOException(QStringLiteral("The rig text file could not be read: ") + in.errorString());
        // A file without lines yields an empty string through value(0), where plain indexing would
        // be out of range.
        record = RigTextImporter::Lines(RigTextImporter::DecodeText(bytes)).value(0);
    }
    mListImportFields->RemoveAllRows();
    // An empty record adds no rows, and Import then hands over an empty mapping.
    if (!record.isEmpty())
        for (const QString& field : fw::Split(record, mEditDelimiterChar->text()))
            mListImportFields->AddRow({field, QString()});
    PopulateDatabaseFieldsListBox();
}

// Only IOException is caught; anything else passes on to the caller. ProcessTextFile needs the
// result to decide whether to show the dialog, while the separator and reset handlers ignore it.
bool dlogImportRigCSV::readFirstRecord(const QString& file)
{
    try {
        ProcessFirstRecord(file);
        return true;
    } catch (const IOException& failure) {
        Prompts::instance().MsgBox(failure.message());
        return false;
    }
}

// The row order matters: a drag carries a row index, which DropField looks up in this list again.
// LastIndex is read straight after AddRow so that the tip lands on the row just added.
void dlogImportRigCSV::PopulateDatabaseFieldsListBox()
{
    mListDBFields->RemoveAllRows();
    for (int id : RigTextFields::ImportListIds()) {
        mListDBFields->AddRow({RigTextFields::Name(id)});
        const QString tip = RigTextFields::Tooltip(id);
        if (!tip.isEmpty())
            RigTextListTips::SetCellTip(*mListDBFields, mListDBFields->LastIndex(), 0, tip);
    }
}

// A rig field name equal to the heading wins over an alias, and the list's own spelling is what
// gets stored. Rows for which neither search finds a name keep the mapping they had.
void dlogImportRigCSV::Action_SuggestFields()
{
    const int64_t n = mListImportFields->ListCount();
    const int64_t fields = mListDBFields->ListCount();
    for (int64_t row = 0; row < n; ++row) {
        const QString heading = mListImportFields->Cell(row, 0);
        QString name;
        for (int64_t i = 0; i < fields && name.isEmpty(); ++i)
            if (fw::TextEquals(mListDBFields->Cell(i, 0), heading))
                name = mListDBFields->Cell(i, 0);
        if (name.isEmpty())
            name = RigTextFields::SuggestionAliasField(heading);
        if (!name.isEmpty())
            mListImportFields->Cell(row, 1, name);
    }
}

// ---- Events ----

void dlogImportRigCSV::Event_Open()
{
    // Import is created at x 672 and Cancel at 580; the swap puts Import on the left. A second
    // call would swap them back.
    SwapButtonPositions(mPushImport, mPushCancel);
    mListImportFields->Heading(0, QStringLiteral("File Field"));
    mListImportFields->Heading(1, QStringLiteral("Database Field"));
    mListDBFields->Heading(0, QStringLiteral("Field"));
}

void dlogImportRigCSV::listImportFields_Open() { mListImportFields->AcceptTextDrop(true); }

// Selecting the row under the pointer shows where the field would land. False means the drag is
// not refused, even over no row.
bool dlogImportRigCSV::listImportFields_DragOver(int64_t x, int64_t y)
{
    mListImportFields->SelectRowUnderDrag(x, y);
    return false;
}

void dlogImportRigCSV::listImportFields_DropObject(int64_t x, int64_t y, const QString& text)
{
    DropField(mListImportFields->RowFromXY(x, y), text);
}

void dlogImportRigCSV::DropField(int64_t row, const QString& payload)
{
    // An empty payload has to be turned away before the number is read, since it would otherwise
    // count as 0 and map the first rig field.
    if (payload.isEmpty() || row < 0 || row >= mListImportFields->ListCount())
        return;
    // Any dropped text counts, read as the leading number's whole part: a text
    // from another program that starts with no number names the first row.
    const int64_t source = fw::ValInt(payload);
    if (source < 0 || source >= mListDBFields->ListCount())
        return;
    // Replaces any earlier mapping of this row. Nothing stops the same rig field from being mapped
    // to several rows.
    mListImportFields->Cell(row, 1, mListDBFields->Cell(source, 0));
}

bool dlogImportRigCSV::listDBFields_DragRow(int64_t row, QString& text) { return FwListBox::RowDragText(row, text); }

void dlogImportRigCSV::editDelimiterChar_TextChange() { readFirstRecord(mFile); }
void dlogImportRigCSV::bevlResetFields_Action() { readFirstRecord(mFile); }

// Unticking puts back "," and not what was typed before: ";" then tick then untick ends with ",".
void dlogImportRigCSV::ckbxTabDelimiter_Action()
{
    const bool tab = mCkbxTabDelimiter->isChecked();
    mEditDelimiterChar->setText(tab ? QString(QChar(9)) : QStringLiteral(","));
    mEditDelimiterChar->setEnabled(!tab);
}

// With three rows of which the second is unmapped, the mapping is "", "A", "", "B": four entries,
// so that an index equals the file field's number counted from 1. Unmapped rows must keep their
// empty entry or later fields would shift.
void dlogImportRigCSV::pushImport_Action()
{
    QStringList mapping;
    const int64_t n = mListImportFields->ListCount();
    if (n > 0) {
        mapping << QString();
        for (int64_t row = 0; row < n; ++row)
            mapping << mListImportFields->Cell(row, 1);
    }
    hide();
    // Hidden, the dialog blocks nothing: the import holds the show itself, and
    // a dialog left hidden by a failed import must not keep the show's close
    // and open paths shut.
    mHold.reset();
    if (mImporter)
        mImporter(mapping, mFile, mEditDelimiterChar->text(), mCkbxIgnoreFirstRecord->isChecked(),
                  mCkbxLightwrightFieldFormatted->isChecked());
    // Reached only when the importer returns normally; closing then goes through done(), which
    // lets ImplicitInstance create a new dialog.
    accept();
}

void dlogImportRigCSV::pushCancel_Action() { reject(); }

// Looks only at the Lightwright heading table, not at the rig field names as Action_SuggestFields
// does. A match overwrites the row's mapping, and other rows are left alone, so the two buttons
// can be used one after the other.
void dlogImportRigCSV::bevlLightwright_Action()
{
    const int64_t n = mListImportFields->ListCount();
    for (int64_t row = 0; row < n; ++row) {
        const QString name = RigTextFields::LightwrightHeadingField(mListImportFields->Cell(row, 0));
        if (!name.isEmpty())
            mListImportFields->Cell(row, 1, name);
    }
}

void dlogImportRigCSV::bevlSuggeted_Action() { Action_SuggestFields(); }
