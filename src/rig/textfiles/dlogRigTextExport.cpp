/*
 * Collects an ordered list of rig field names and passes it with the format options to an exporter
 * callback. ShowRigTextExportDialog fills the offered list and runs the dialog; drops, presets and
 * Add All then append or insert names in the export list. The push buttons go through
 * UserActionDispatch, which picks the action by its text. On OK the export list is read from top
 * to bottom, so its row order is the field order handed over. The controls hold all the choices,
 * and nothing is checked or passed on before OK.
 */
#include "rig/textfiles/dlogRigTextExport.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/strings/modGlobalLanguageStrings.h"
#include "common/modMessages.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "platform/text/FwText.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/widgets/PlacedButtons.h"
#include "rig/textfiles/RigTextFields.h"
#include "rig/textfiles/RigTextListTips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Only builds and presets the controls; the offered list stays empty until ShowRigTextExportDialog
// fills it.
dlogRigTextExport::dlogRigTextExport(QWidget* parent) : QDialog(parent)
{
    createControls();
    guarded("Event_Open", [this] { Event_Open(); });
}

dlogRigTextExport::~dlogRigTextExport() = default;

void dlogRigTextExport::createControls()
{
    setObjectName(QStringLiteral("dlogRigTextExport"));
    setWindowTitle(QStringLiteral("Rig Text Export"));
    // A sheet over the window that opens it; shown over none it is modal to
    // the whole program.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Resizable(this, QSize(620, 433));

    auto label = [this](const char* name, const char* text, int x, int y, int w, Qt::Alignment align) {
        return PlacedLabel(this, name, QString::fromLatin1(text), align, QRect(x, y, w, 20));
    };
    auto push = [this](const char* name, const QString& text, int x, int y, int w, int h, void (dlogRigTextExport::*handler)()) {
        return PlacedPushButton(this, name, text, QRect(x, y, w, h), handler);
    };
    auto check = [this](const char* name, const char* text, int x, int y, int w) {
        return Placed(new QCheckBox(QString::fromLatin1(text), this), name, x, y, w, 20);
    };

    // Created in the layout's order, which is also the tab order.
    mListDBFields = Placed(new FwListBox(this), "listDBFields", 20, 46, 230, 265);
    mLabel1 = label("Label1", "Database Fields", 80, 14, 110, Qt::AlignHCenter);
    mListExportFields = Placed(new FwListBox(this), "listExportFields", 370, 46, 230, 265);
    mLabel2 = label("Label2", "Exported Fields", 430, 14, 110, Qt::AlignHCenter);
    mCkbxIncludeFieldNames = check("ckbxIncludeFieldNames", "Include Field names as first record.", 20, 323, 251);
    mEditDelimiterChar = Placed(new QLineEdit(QStringLiteral(","), this), "editDelimiterChar", 130, 355, 31, 22);
    mLabel3 = label("Label3", "Field Separator :", 20, 356, 107, Qt::AlignLeft);
    mPushOK = push("pushOK", modGlobalLanguageStrings::kGlobalLang_OK(), 520, 388, 80, 20, &dlogRigTextExport::pushOK_Action);
    mPushCancel = push("pushCancel", modGlobalLanguageStrings::kGlobalLang_Cancel(), 428, 389, 80, 20,
                       &dlogRigTextExport::pushCancel_Action);
    mBevlRemove = push("bevlRemove", QStringLiteral("Remove"), 280, 255, 60, 22, &dlogRigTextExport::bevlRemove_Action);
    mBevlClear = push("bevlClear", QStringLiteral("Clear"), 280, 289, 60, 22, &dlogRigTextExport::bevlClear_Action);
    mCkbxTabDelimiter = check("ckbxTabDelimiter", "Tab delimiter", 176, 356, 154);
    mBevlLightwright
        = push("bevlLightwright", QStringLiteral("Lightwright"), 270, 46, 80, 22, &dlogRigTextExport::bevlLightwright_Action);
    mCkbxLightwrightFieldFormatted = check("ckbxLightwrightFieldFormatted", "Lightwright Field Formatting", 370, 323, 230);
    mBevlAddAll = push("bevlAddAll", QStringLiteral("Add All"), 280, 221, 60, 22, &dlogRigTextExport::bevlAddAll_Action);
    mLablLineEndings = label("lablLineEndings", "Line Endings :", 20, 389, 98, Qt::AlignLeft);
    mRadoMacOSX = Placed(new QRadioButton(QStringLiteral("Mac OS X"), this), "radoMacOSX", 130, 389, 93, 20);
    mRadoWindowsOS = Placed(new QRadioButton(QStringLiteral("Windows OS"), this), "radoWindowsOS", 235, 389, 105, 20);
    mBevlEOS = push("bevlEOS", QStringLiteral("EOS"), 270, 80, 80, 22, &dlogRigTextExport::bevlEOS_Action);
    // Joins the two radio buttons so that checking one clears the other; Action_DoExport relies on
    // this when it reads only the Windows button.
    ExclusiveButtons::Join(this, {mRadoMacOSX, mRadoWindowsOS});
    // Holds only during construction: Event_Open runs next and chooses Windows.
    mRadoMacOSX->setChecked(true);

    // The separator field itself has no handler, since its text is first needed when the export
    // reads it.
    connect(
        mCkbxTabDelimiter, &QCheckBox::toggled, this,
        EventGuard::Guarded(QStringLiteral("dlogRigTextExport.ckbxTabDelimiter_Action"), [this] { ckbxTabDelimiter_Action(); }));

    for (FwListBox* list : {mListDBFields, mListExportFields}) {
        list->ColumnCount(1);
        list->HasHeading(true);
        list->SelectionType(0);
        list->HasVerticalScrollbar(true);
        list->HasHorizontalScrollbar(false);
        list->HasBorder(true);
        list->ColumnsResizable(false);
    }
    RigTextListTips::Install(*mListDBFields);
    mListDBFields->EnableDrag(true);
    // The local carries the handler's answer out of the guard, which runs work without a result;
    // until the handler sets it, no drag is started.
    mListDBFields->SetDragRowHandler([this](int64_t row, QString& text) {
        bool start = false;
        guarded("listDBFields_DragRow", [&] { start = listDBFields_DragRow(row, text); });
        return start;
    });
    // Moving rows inside the list changes the order of the exported fields, since the export
    // follows the rows.
    mListExportFields->AllowRowReorder(true);
    mListExportFields->SetDragOverHandler([this](int64_t x, int64_t y) {
        bool refuse = false;
        guarded("listExportFields_DragOver", [&] { refuse = listExportFields_DragOver(x, y); });
        return refuse;
    });
    mListExportFields->SetDropObjectHandler([this](int64_t x, int64_t y, const QString& text) {
        guarded("listExportFields_DropObject", [&] { listExportFields_DropObject(x, y, text); });
    });
    guarded("listExportFields_Open", [this] { listExportFields_Open(); });
    DialogKeys::Set(this, mPushOK, mPushCancel);
}

// Puts the class name before the handler's name, so "Event_Open" is run as
// "dlogRigTextExport.Event_Open".
void dlogRigTextExport::guarded(const char* name, const std::function<void()>& work)
{
    EventGuard::Run(QStringLiteral("dlogRigTextExport.") + QString::fromLatin1(name), work);
}

void dlogRigTextExport::ShowRigTextExportDialog(QWidget* parent)
{
    // Lives until exec() has returned, so the hold covers the whole time the dialog is open and is
    // released on every way out, an exception included.
    ModalWorkGuard hold;
    PopulateDatabaseFieldsListBox();
    // Passing the present flags keeps the dialog a window of its own; setParent without them would
    // make it a child widget inside the parent.
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    exec();
}

// Compares the text with each known action in turn and runs the first match. The button handlers
// below pass these same texts, so a changed text has to be changed in both places or the button
// silently does nothing.
void dlogRigTextExport::UserActionDispatch(const QString& action)
{
    auto is = [&](const char* text) { return fw::TextEquals(action, QLatin1String(text)); };
    if (is("Clicked OK")) {
        // The dialog leaves the screen before the export starts, but it is accepted only after the
        // exporter returns. The controls still exist while hidden, so Action_DoExport can read the
        // choices from them. When run from the open dialog, this is still inside exec(), so the
        // work hold stays in force during the export.
        hide();
        Action_DoExport();
        accept();
    } else if (is("Clicked Cancel")) {
        reject();
    } else if (is("Clear Export List")) {
        Action_ClearExportFields();
    } else if (is("Remove Field")) {
        Action_RemoveField();
    } else if (is("Set Lightwright Fields")) {
        Action_SetLightwrightFields();
    } else if (is("Set EOS Fields")) {
        Action_SetEOSFields();
    } else if (is("Add All Fields")) {
        Action_AddAllFields();
    }
}

// ---- Events ----

void dlogRigTextExport::Event_Open()
{
    // OK is created at x 520 and Cancel at 428, so the swap leaves OK at the left. It has to run
    // once only, as a second swap would undo the first.
    SwapButtonPositions(mPushOK, mPushCancel);
    mListExportFields->Heading(0, QStringLiteral("Export Field"));
    mListDBFields->Heading(0, QStringLiteral("Field"));
    mRadoWindowsOS->setChecked(true);
}

bool dlogRigTextExport::listDBFields_DragRow(int64_t row, QString& text) { return FwListBox::RowDragText(row, text); }

void dlogRigTextExport::listExportFields_Open() { mListExportFields->AcceptTextDrop(true); }

// The selection marks the row above which the drop would insert; false lets the drag go on, also
// below the last row, where a drop appends.
bool dlogRigTextExport::listExportFields_DragOver(int64_t x, int64_t y)
{
    mListExportFields->SelectRowUnderDrag(x, y);
    return false;
}

void dlogRigTextExport::listExportFields_DropObject(int64_t x, int64_t y, const QString& text)
{
    DropField(mListExportFields->RowFromXY(x, y), text);
}

// With export rows A, B, C, dropping X on row 1 gives A, X, B, C; dropping it below the rows gives
// A, B, C, X. The offered list keeps its row, so the same field can be added more than once.
void dlogRigTextExport::DropField(int64_t row, const QString& payload)
{
    // The number of offered rows is passed as the limit, and a negative result stands for a
    // payload that names none of them, so the Cell call below gets a valid row.
    const int64_t source = FwListBox::RowFromDragText(payload, mListDBFields->ListCount());
    if (source < 0)
        return;
    const QString name = mListDBFields->Cell(source, 0);
    if (row >= 0 && row < mListExportFields->ListCount())
        mListExportFields->InsertRow(row, name);
    else
        mListExportFields->AddRow({name});
}

void dlogRigTextExport::pushOK_Action() { UserActionDispatch(QStringLiteral("Clicked OK")); }
void dlogRigTextExport::pushCancel_Action() { UserActionDispatch(QStringLiteral("Clicked Cancel")); }
void dlogRigTextExport::bevlRemove_Action() { UserActionDispatch(QStringLiteral("Remove Field")); }
void dlogRigTextExport::bevlClear_Action() { UserActionDispatch(QStringLiteral("Clear Export List")); }
void dlogRigTextExport::bevlLightwright_Action() { UserActionDispatch(QStringLiteral("Set Lightwright Fields")); }
void dlogRigTextExport::bevlAddAll_Action() { UserActionDispatch(QStringLiteral("Add All Fields")); }
void dlogRigTextExport::bevlEOS_Action() { UserActionDispatch(QStringLiteral("Set EOS Fields")); }

// Setting the text works on a disabled field too, so the order of the two calls does not matter.
// Unticking gives "," whatever separator was typed before the box was ticked.
void dlogRigTextExport::ckbxTabDelimiter_Action()
{
    const bool tab = mCkbxTabDelimiter->isChecked();
    mEditDelimiterChar->setText(tab ? QString(QChar(9)) : QStringLiteral(","));
    mEditDelimiterChar->setEnabled(!tab);
}

// ---- Lists and export ----

void dlogRigTextExport::PopulateDatabaseFieldsListBox()
{
    mListDBFields->RemoveAllRows();
    for (int id : RigTextFields::ExportListIds()) {
        mListDBFields->AddRow({RigTextFields::Name(id)});
        const QString tip = RigTextFields::Tooltip(id);
        if (!tip.isEmpty())
            RigTextListTips::SetCellTip(*mListDBFields, mListDBFields->LastIndex(), 0, tip);
    }
}

void dlogRigTextExport::Action_ClearExportFields() { mListExportFields->RemoveAllRows(); }

// With no row selected the index is negative, and nothing is removed.
void dlogRigTextExport::Action_RemoveField()
{
    const int64_t row = mListExportFields->ListIndex();
    if (mListExportFields->ListCount() == 0 || row < 0)
        return;
    mListExportFields->RemoveRow(row);
}

// The names are joined by "," whatever separator the file is to get: rows A and B with a TAB
// separator give "A,B" and, apart from it, the TAB. A name containing a comma could therefore not
// be told from two names.
void dlogRigTextExport::Action_DoExport()
{
    const int64_t n = mListExportFields->ListCount();
    if (n == 0)
        return;
    QStringList names;
    for (int64_t i = 0; i < n; ++i)
        names << mListExportFields->Cell(i, 0);
    // Without an exporter OK just closes the dialog. The last argument is false when Mac OS X is
    // chosen.
    if (mExporter)
        mExporter(mEditDelimiterChar->text(), names.join(QLatin1Char(',')), mCkbxIncludeFieldNames->isChecked(),
                  mCkbxLightwrightFieldFormatted->isChecked(), mRadoWindowsOS->isChecked());
}

// Adds the names after the rows already there and does not clear them, so pressing a preset twice
// lists its fields twice. Use Clear first to get the preset alone. The names are taken as written,
// without a check against the offered list.
void dlogRigTextExport::addPreset(const QString& fieldList)
{
    for (const QString& name : fieldList.split(QLatin1Char(',')))
        mListExportFields->AddRow({name});
}

void dlogRigTextExport::Action_SetLightwrightFields() { addPreset(RigTextFields::LightwrightFieldList()); }
void dlogRigTextExport::Action_SetEOSFields() { addPreset(RigTextFields::EOSFieldList()); }

// Copies what the offered list shows at that moment, so it adds nothing before
// PopulateDatabaseFieldsListBox has run. Fields already in the export list are added again.
void dlogRigTextExport::Action_AddAllFields()
{
    const int64_t n = mListDBFields->ListCount();
    for (int64_t i = 0; i < n; ++i)
        mListExportFields->AddRow({mListDBFields->Cell(i, 0)});
}
