/*
 * Lays out a fixed-size window with two check-box lists and fills them with distinct values read
 * from the current show's database. The derived constructors call Event_Open once the base
 * constructor has made the widgets, because it writes into both lists. pushSearch_Action turns the
 * checked rows into text lists, passes them to mStarter and closes the window, so SetStarter has
 * to come before the user presses Search. Each derived class keeps its open window in a static
 * pointer and hands the same one out until it is deleted.
 */
#include "presets/analysis/dlogAnalysisSelection.h"

#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwListBox.h"
#include "platform/prompts/Prompts.h"

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Lefts of 20 and 211 put 12 pixels between the two lists, and 211 + 179 = 390 leaves a right
// margin of 20 in the 410 wide window.
FwListBox* makeList(QWidget* parent, const char* name, int left)
{
    auto* list = new FwListBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(left, 46, 179, 249);
    list->ColumnCount(2);
    list->ColumnWidths(QStringLiteral("30,*"));
    list->HasHeading(false);
    list->SelectionType(0);
    list->HasHorizontalScrollbar(false);
    list->HasVerticalScrollbar(true);
    list->HasBorder(true);
    list->ColumnsResizable(false);
    return list;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(left, 14, 179, 20);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, int left, int top, int width)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, top, width, 20);
    return button;
}

QPushButton* makeBevel(QWidget* parent, const char* name, const QString& text, int left, int width = 60)
{
    QPushButton* button = makeButton(parent, name, text, left, 304, width);
    // A click on one of these buttons leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    QFont font = button->font();
    font.setPointSizeF(9);
    button->setFont(font);
    return button;
}

// One check-box row per value of a one-column select (channels as numbers,
// without 0); a failed select leaves the list empty, unreported.
void fill(FwListBox* list, const QString& sql, bool skipZero)
{
    // Emptied first, so that without a document or database the list ends up empty instead of
    // keeping old rows.
    list->DeleteAllRows();
    IConsoleDataViewDocument* doc = IConsoleDataViewDocument::Current();
    auto db = doc ? doc->ShowDB() : nullptr;
    if (!db)
        return;
    db->SelectEach(sql, {}, [&](const SQLiteRow& row) {
        if (skipZero && row.Integer(0) == 0)
            return true;
        // The text goes to column 1, where CheckedTexts reads it back. The cell type follows
        // AddRow because LastIndex has to mean the new row.
        list->AddRow({QString(), skipZero ? QString::number(row.Integer(0)) : row.Text(0)});
        list->CellType(list->LastIndex(), 0, FwListBox::TypeCheckbox);
        return true;
    });
}

} // namespace

dlogAnalysisSelection::dlogAnalysisSelection(const QString& title, const QString& leftHeading, bool presetTypes, QWidget* parent)
    : QDialog(parent), mPresetTypes(presetTypes)
{
    setWindowTitle(title);
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(410, 376));
    // Closing deletes the window, so the next ImplicitInstance call builds a new one and reads the
    // lists afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    mListPresetTypes = makeList(this, "listPresetTypes", 20);
    mStaticText1 = makeLabel(this, "StaticText1", leftHeading, 20);
    mListSequences = makeList(this, "listSequences", 211);
    mStaticText2 = makeLabel(this, "StaticText2", QStringLiteral("Sequences to Search"), 211);
    mPushSearch = makeButton(this, "pushSearch", QStringLiteral("Search"), 310, 336, 80);
    mPushCancel = makeButton(this, "pushCancel", QStringLiteral("Cancel"), 214, 336, 80);
    mBevlPresetCheck = makeBevel(this, "bevlPresetCheck", QStringLiteral("Check All"), 43);
    // "Uncheck All" needs 63 pixels at the program's font: these two are 8 wider, grown to the left.
    mBevlPresetUncheck = makeBevel(this, "bevlPresetUncheck", QStringLiteral("Uncheck All"), 107, 68);
    mBevlSeqCheck = makeBevel(this, "bevlSeqCheck", QStringLiteral("Check All"), 234);
    mBevlSeqUncheck = makeBevel(this, "bevlSeqUncheck", QStringLiteral("Uncheck All"), 298, 68);
    DialogKeys::Set(this, mPushSearch, mPushCancel);
    // The casts give the braced list a single element type, which the compiler could not deduce
    // from a mix of list box and button pointers.
    for (QWidget* w : {static_cast<QWidget*>(mListPresetTypes), static_cast<QWidget*>(mBevlPresetCheck),
                       static_cast<QWidget*>(mBevlPresetUncheck)})
        w->setEnabled(presetTypes);
    setTabOrder(mListPresetTypes, mListSequences);
    setTabOrder(mListSequences, mPushSearch);
    setTabOrder(mPushSearch, mPushCancel);

    connect(mPushSearch, &QPushButton::clicked, this, [this] { pushSearch_Action(); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    connect(mBevlPresetCheck, &QPushButton::clicked, this, [this] { bevlPresetCheck_Action(); });
    connect(mBevlPresetUncheck, &QPushButton::clicked, this, [this] { bevlPresetUncheck_Action(); });
    connect(mBevlSeqCheck, &QPushButton::clicked, this, [this] { bevlSeqCheck_Action(); });
    connect(mBevlSeqUncheck, &QPushButton::clicked, this, [this] { bevlSeqUncheck_Action(); });
}

void dlogAnalysisSelection::Event_Open()
{
    if (mPresetTypes)
        fill(mListPresetTypes, QStringLiteral("SELECT DISTINCT PresetType FROM PresetData"), false);
    else
        fill(mListPresetTypes, QStringLiteral("SELECT DISTINCT Channel FROM CueData ORDER BY Channel"), true);
    fill(mListSequences, QStringLiteral("SELECT DISTINCT SequenceID FROM CueData"), false);
}

void dlogAnalysisSelection::setAllChecks(FwListBox* list, bool checked)
{
    const int64_t rows = list->ListCount();
    for (int64_t r = 0; r < rows; ++r)
        list->CellCheck(r, 0, checked);
}

QStringList dlogAnalysisSelection::CheckedTexts(const FwListBox* list)
{
    QStringList texts;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        if (list->CellCheck(r, 0))
            texts << list->Cell(r, 1);
    return texts;
}

void dlogAnalysisSelection::pushSearch_Action()
{
    // For the redundant moves the left list holds channel numbers, which must not reach the
    // starter as preset types, so an empty list is passed.
    const QStringList types = mPresetTypes ? CheckedTexts(mListPresetTypes) : QStringList();
    const QStringList sequences = CheckedTexts(mListSequences);
    if (!mStarter)
        Prompts::instance().MsgBox(QStringLiteral("Unable to create processing thread."));
    else
        mStarter(types, sequences);
    // The window also closes after the message. Qt puts off the deletion until control is back in
    // the event loop, so the members stay valid to the end of this call.
    close();
}

dlogRedundantMoves::dlogRedundantMoves(QWidget* parent)
    : dlogAnalysisSelection(QStringLiteral("Find Redundant Moves"), QStringLiteral("Channels to Search"), false, parent)
{
    setObjectName(QStringLiteral("dlogRedundantMoves"));
    Event_Open();
}

dlogRedundantMoves* dlogRedundantMoves::ImplicitInstance()
{
    // The QPointer becomes null by itself when the closed window is deleted; a plain static
    // pointer would dangle after the first close.
    static QPointer<dlogRedundantMoves> instance;
    if (!instance)
        instance = new dlogRedundantMoves;
    return instance;
}

dlogPresetUse::dlogPresetUse(QWidget* parent)
    : dlogAnalysisSelection(QStringLiteral("Find Unused Presets"), QStringLiteral("Preset Types to Search"), true, parent)
{
    setObjectName(QStringLiteral("dlogPresetUse"));
    Event_Open();
}

dlogPresetUse* dlogPresetUse::ImplicitInstance()
{
    // As in dlogRedundantMoves, but with a static of its own, so both kinds of window can exist
    // side by side.
    static QPointer<dlogPresetUse> instance;
    if (!instance)
        instance = new dlogPresetUse;
    return instance;
}
