/*
 * Turns the first record of a delimited text file into a list of fields, lets the user pair each
 * field with a cue list column key, and passes the pairing and the options on to the import
 * runner. ProcessFirstRecord fills both lists, and runs again whenever the separator changes or
 * the fields are reset. The mapping being edited lives only in column 1 of the import list, where
 * Suggested, the presets and a drop write it through setColumn1. pushImport_Action reads that
 * column back into the caller's array and the options, calls the runner, and only then closes the
 * dialog.
 */
#include "imports/dlogImportCueListCSV.h"

#include "common/modMessages.h"
#include "imports/cuetext/modCueListTextImport.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>

namespace {

// The first record never needs more; a file without line ends stops here.
constexpr qint64 kFirstRecordLimit = 1 << 20;

// The parent passed to the constructor owns the widget through Qt, so the raw pointers kept by the
// dialog are never deleted by hand. Geometry is in absolute pixels with no layout, which holds
// because the dialog is given a fixed size.
template <class W>
W* make(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

QLabel* label(QWidget* parent, const char* name, const char* text, const QRect& geometry)
{
    auto* l = make<QLabel>(parent, name, geometry);
    l->setText(QString::fromUtf8(text));
    return l;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* text, const QRect& geometry)
{
    auto* c = make<QCheckBox>(parent, name, geometry);
    c->setText(QString::fromUtf8(text));
    return c;
}

QLineEdit* textField(QWidget* parent, const char* name, const char* text, const QRect& geometry)
{
    auto* t = make<QLineEdit>(parent, name, geometry);
    t->setText(QString::fromUtf8(text));
    return t;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, const QRect& geometry)
{
    auto* b = make<QPushButton>(parent, name, geometry);
    b->setText(QString::fromUtf8(text));
    // Qt makes push buttons in a dialog auto-default, so Enter would press whichever one has the
    // focus. Turning this off keeps Enter away from a focused preset or reset button.
    b->setAutoDefault(false);
    return b;
}

// The user's own number form first, then the plain one; 0 for no number.
} // namespace

const QStringList& dlogImportCueListCSV::DatabaseFields()
{
    // Built once on the first call and kept for the life of the program, so the returned reference
    // stays valid. The order of ColumnNames is kept, as it becomes the row order of the database
    // list.
    static const QStringList fields = [] {
        QStringList names;
        for (const QString& name : modCueListTextImport::RecordValues::ColumnNames())
            names << name;
        return names;
    }();
    return fields;
}

QStringList dlogImportCueListCSV::SplitRecord(const QString& line, const QString& separator)
{
    // Splitting an empty string would give one empty field, and so one blank row in the list.
    if (line.isEmpty())
        return {};
    // Splitting at an empty separator would cut the text between its characters. The separator box
    // can be empty while the user retypes it, and then the whole line shows as one field.
    if (separator.isEmpty())
        return {line};
    // Empty parts are kept because a field's position is its identity: "a,,b" gives "a", "" and
    // "b", so "b" stays the third field.
    return line.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

// Holds a reference to the caller's array, which must outlive the dialog. Widgets get their
// starting values before the signals are connected, so setting those values runs no handler.
dlogImportCueListCSV::dlogImportCueListCSV(QStringList& importFieldsArray, Runner runner, QWidget* parent)
    : QDialog(parent), mImportFieldsArray(importFieldsArray), mRunner(std::move(runner))
{
    setObjectName(QStringLiteral("dlogImportCueListCSV"));
    setWindowTitle(QStringLiteral("Import Cue List CSV"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(772, 432));

    mListImportFields = make<FwListBox>(this, "listImportFields", {20, 46, 364, 236});
    mListImportFields->ColumnCount(2);
    mListImportFields->HasHeading(true);
    mListImportFields->HasHorizontalScrollbar(false);
    mListImportFields->HasBorder(true);
    label(this, "StaticText1", "Import Fields", {152, 14, 100, 20})->setAlignment(Qt::AlignCenter);
    mListDBFields = make<FwListBox>(this, "listDBFields", {497, 46, 255, 236});
    mListDBFields->ColumnCount(1);
    mListDBFields->HasHeading(true);
    mListDBFields->EnableDrag(true);
    // Tooltip events inside a scrolling list arrive at its viewport rather than at the list
    // itself, so the filter goes there.
    mListDBFields->viewport()->installEventFilter(this);
    label(this, "StaticText2", "Database Fields", {570, 14, 100, 20})->setAlignment(Qt::AlignCenter);
    ckbxIgnoreFirstRecord = checkBox(this, "ckbxIgnoreFirstRecord", "Ignore First Record.", {20, 294, 150, 20});
    label(this, "StaticText3", "Field Separator :", {182, 295, 106, 20});
    editDelimiterChar = textField(this, "editDelimiterChar", ",", {300, 294, 33, 22});
    // One character is enough for the tab as well, which the Tab delimiter box writes into this
    // same field.
    editDelimiterChar->setMaxLength(1);
    pushImport = button(this, "pushImport", "Import", {672, 390, 80, 20});
    pushCancel = button(this, "pushCancel", "Cancel", {580, 390, 80, 20});
    auto* bevlResetFields = button(this, "bevlResetFields", "Reset Fields", {396, 260, 89, 22});
    ckbxTabDelimiter = checkBox(this, "ckbxTabDelimiter", "Tab delimiter", {345, 295, 154, 20});
    auto* bevlSuggeted = button(this, "bevlSuggeted", "Suggested", {396, 46, 89, 22});
    label(this, "Label1", "Sequence/Cue List ID :", {20, 327, 150, 20});
    textSequenceID = textField(this, "textSequenceID", "Main", {182, 325, 148, 22});
    auto* bevlVx76 = button(this, "bevlVx76", "Vx76", {396, 80, 89, 22});
    ckbxSplitVx76Stacks = checkBox(this, "ckbxSplitVx76Stacks", "Split Vx76 Stacks", {345, 325, 148, 20});
    DialogKeys::Set(this, pushImport, pushCancel);
    ckbxSplitVx76Stacks->setChecked(true);
    ckbxGenerateCueNumber = checkBox(this, "ckbxGenerateCueNumber", "Generate Cue Number", {20, 392, 173, 20});
    ckbxGenerateCueNumber->setToolTip(QStringLiteral("Will generate a cue number if none is specified."));
    textStartCue = textField(this, "textStartCue", "1", {287, 389, 70, 22});
    lablStartCueNumber = label(this, "lablStartCueNumber", "Start Cue :", {205, 390, 70, 20});
    auto* bevlReaper = button(this, "bevlReaper", "Reaper", {396, 114, 89, 22});
    auto* bevlInqScribe = button(this, "bevlInqScribe", "InqScribe", {396, 148, 89, 22});
    ckbxInqScribeTranscriptCueNumber
        = checkBox(this, "ckbxInqScribeTranscriptCueNumber", "InqScribe Transcript Contains Cue Number.", {20, 359, 292, 20});
    ckbxInqScribeTranscriptCueNumber->setToolTip(
        QStringLiteral("Check this option if an InqScribe transcript contains the cue number. i.e. Q23 Verse."));
    lablCueNumberPrefix = label(this, "lablCueNumberPrefix", "Cue Number Prefix :", {345, 357, 120, 20});
    textCueNumberPrefix = textField(this, "textCueNumberPrefix", "Q", {477, 356, 29, 22});
    textCueNumberPrefix->setToolTip(
        QStringLiteral("This is the prefix character for a cue number in an InqScribe transcript. i.e. Q102.5"));
    textCueIncrement = textField(this, "textCueIncrement", "1", {451, 389, 70, 22});
    lablCueIncrement = label(this, "lablCueIncrement", "Increment :", {369, 390, 70, 20});
    // These match the two check boxes that govern them, which start unchecked. The toggled signal
    // fires only on a change, so the starting state has to be set here.
    for (QWidget* w : std::initializer_list<QWidget*>{textStartCue, lablStartCueNumber, lablCueNumberPrefix, textCueNumberPrefix,
                                                      textCueIncrement, lablCueIncrement})
        w->setEnabled(false);

    QWidget* order[] = {mListImportFields,
                        mListDBFields,
                        ckbxIgnoreFirstRecord,
                        editDelimiterChar,
                        pushImport,
                        pushCancel,
                        bevlResetFields,
                        ckbxTabDelimiter,
                        bevlSuggeted,
                        textSequenceID,
                        bevlVx76,
                        ckbxSplitVx76Stacks,
                        ckbxGenerateCueNumber,
                        textStartCue,
                        bevlReaper,
                        bevlInqScribe,
                        ckbxInqScribeTranscriptCueNumber,
                        textCueNumberPrefix,
                        textCueIncrement};
    // Links each widget to the one before it, hence the start at 1. The pairs must be set from
    // first to last for Qt to form one chain.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The drag carries the database field's row number; any dropped text is
    // read that way.
    mListDBFields->SetDragRowHandler(&FwListBox::RowDragText);
    mListImportFields->SetDragOverHandler([this](int64_t x, int64_t y) { return dragOverImportFields(x, y); });
    mListImportFields->SetDropObjectHandler(
        [this](int64_t x, int64_t y, const QString& text) { dropOnImportFields(x, y, text); });

    // Reads mFile when it runs, not when it is connected, so it follows the latest file. Reloading
    // the rows also drops the mapping made so far, which is how Reset Fields works.
    auto reread = [this] { ProcessFirstRecord(mFile); };
    connect(editDelimiterChar, &QLineEdit::textChanged, this, reread);
    connect(bevlResetFields, &QPushButton::clicked, this, reread);
    connect(pushImport, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogImportCueListCSV.pushImport_Action"), [this] { pushImport_Action(); }));
    connect(pushCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ckbxTabDelimiter, &QCheckBox::toggled, this, [this](bool on) {
        // Changing the text fires textChanged, so the file's first record is split again at once
        // with the new separator. Unchecking goes back to a comma, not to a character typed
        // earlier.
        editDelimiterChar->setText(on ? QString(QChar(9)) : QStringLiteral(","));
        editDelimiterChar->setEnabled(!on);
    });
    connect(bevlSuggeted, &QPushButton::clicked, this, [this] { Action_SuggestFields(); });
    connect(bevlVx76, &QPushButton::clicked, this, [this] { Action_SetFields_Vx76(); });
    connect(bevlReaper, &QPushButton::clicked, this, [this] { Action_SetFields_Reaper(); });
    connect(bevlInqScribe, &QPushButton::clicked, this, [this] { Action_SetFields_InqScribe(); });
    connect(ckbxGenerateCueNumber, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{lablStartCueNumber, textStartCue, lablCueIncrement, textCueIncrement})
            w->setEnabled(on);
    });
    connect(ckbxInqScribeTranscriptCueNumber, &QCheckBox::toggled, this, [this](bool on) {
        lablCueNumberPrefix->setEnabled(on);
        textCueNumberPrefix->setEnabled(on);
    });

    // Runs once per dialog, after the lists and buttons it works on have been created.
    Event_Open();
}

dlogImportCueListCSV::~dlogImportCueListCSV() = default;

void dlogImportCueListCSV::Event_Open()
{
    // Import stands left of Cancel, as the platform places them.
    SwapButtonPositions(pushImport, pushCancel);
    // Column 0 holds the file's own field text and column 1 the key chosen for it. The matching
    // methods read 0, and Import reads 1.
    mListImportFields->Heading(0, QStringLiteral("File Field"));
    mListImportFields->Heading(1, QStringLiteral("Database Field"));
    mListDBFields->Heading(0, QStringLiteral("Field"));
    mListImportFields->AcceptTextDrop(true);
}

bool dlogImportCueListCSV::ProcessTextFile(const QString& path)
{
    if (!ProcessFirstRecord(path))
        return false;
    exec();
    // True means that the dialog was shown, whether it ended by Import or by Cancel.
    return true;
}

bool dlogImportCueListCSV::ProcessFirstRecord(const QString& path)
{
    // The file the separator, Reset Fields and Import read from now on.
    mFile = path;
    // Stays empty for an empty path or a missing file. Both then count as success, with no import
    // fields and the database list filled as usual.
    QString line;
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        QFile file(path);
        // One box names the file and the reason; the lists stay as they were.
        auto unreadable = [&] {
            Prompts::instance().MsgBox(QStringLiteral("Unable to read the cue list text file - ") + QFileInfo(path).fileName()
                                       + QStringLiteral(" : ") + file.errorString());
            return false;
        };
        if (!file.open(QIODevice::ReadOnly))
            return unreadable();
        const QByteArray bytes = file.read(kFirstRecordLimit);
        // A failed read can return no bytes, just as an empty file does, so the file's error state
        // is what tells them apart.
        if (file.error() != QFileDevice::NoError)
            return unreadable();
        const QString head = QString::fromUtf8(bytes);
        // Either character ends the record, so all three line end styles work: "A,B\r\nC,D" gives
        // "A,B", with neither end character left on the last field.
        const qsizetype end = head.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        line = end < 0 ? head : head.left(end);
    }
    // Nothing in the lists is touched before this point, so an unreadable file leaves the earlier
    // rows and their mapping in place.
    mListImportFields->DeleteAllRows();
    for (const QString& field : SplitRecord(line, editDelimiterChar->text()))
        mListImportFields->AddRow({field});
    PopulateDatabaseFieldsListBox();
    return true;
}

// Tips are keyed by row number, so they are cleared and rebuilt together with the rows; otherwise
// a tip could stay on a row that now shows another field.
void dlogImportCueListCSV::PopulateDatabaseFieldsListBox()
{
    mListDBFields->DeleteAllRows();
    mDBFieldTips.clear();
    for (const QString& field : DatabaseFields()) {
        mListDBFields->AddRow({field});
        if (field == QLatin1String("AE"))
            mDBFieldTips.insert(mListDBFields->LastIndex(), QStringLiteral("MA2 AE (Assert Effects)."));
    }
}

bool dlogImportCueListCSV::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mListDBFields->viewport() && event->type() == QEvent::ToolTip) {
        // The list's rows are counted from its own top, above the viewport's header margin.
        const QPoint at = mListDBFields->viewport()->mapTo(mListDBFields, static_cast<QHelpEvent*>(event)->pos());
        const QString tip = DatabaseFieldToolTip(mListDBFields->RowFromXY(at.x(), at.y()));
        // A row without a tip must also take down the one still showing from a neighbouring row.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, mListDBFields->viewport());
        // The event is used up here, so the list does not handle the tooltip a second time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void dlogImportCueListCSV::setColumn1(int64_t row, const QString& key) { mListImportFields->Cell(row, 1, key); }

// Compares the whole text, ignoring case, and writes the key in the database list's spelling: a
// field "cuenumber" gets "CueNumber". Spaces count, since splitting trims nothing. Fields without
// a match keep the key they had.
void dlogImportCueListCSV::Action_SuggestFields()
{
    for (int64_t row = 0; row < mListImportFields->ListCount(); ++row) {
        const QString field = mListImportFields->Cell(row, 0);
        for (int64_t k = 0; k < mListDBFields->ListCount(); ++k) {
            if (field.compare(mListDBFields->Cell(k, 0), Qt::CaseInsensitive) == 0) {
                setColumn1(row, mListDBFields->Cell(k, 0));
                break;
            }
        }
    }
}

// Goes by position alone and ignores the field text, so it works whether or not the first record
// is a heading.
void dlogImportCueListCSV::Action_SetFields_Vx76()
{
    // The empty entries blank the keys of the fourth and fifth fields, replacing anything mapped
    // there before.
    static const QStringList kByPosition{"CueNumber", "Effects",  "Name",        "",         "",        "Link",
                                         "Follow",    "FadeTime", "OutfadeTime", "Duration", "InfoText"};
    // Stops at the shorter of the two: a record of three fields gets CueNumber, Effects and Name,
    // while fields past the eleventh keep their keys.
    for (int64_t row = 0; row < mListImportFields->ListCount() && row < kByPosition.size(); ++row)
        setColumn1(row, kByPosition.at(row));
}

// Matches on heading text, so the first record must hold the column names. Other fields keep their
// keys.
void dlogImportCueListCSV::Action_SetFields_Reaper()
{
    for (int64_t row = 0; row < mListImportFields->ListCount(); ++row) {
        const QString field = mListImportFields->Cell(row, 0);
        if (fw::TextEquals(field, QStringLiteral("#")))
            setColumn1(row, QStringLiteral("CueNumber"));
        else if (fw::TextEquals(field, QStringLiteral("Name")))
            setColumn1(row, QStringLiteral("Name"));
        else if (fw::TextEquals(field, QStringLiteral("Start")))
            setColumn1(row, QStringLiteral("Timecode"));
    }
}

void dlogImportCueListCSV::Action_SetFields_InqScribe()
{
    for (int64_t row = 0; row < mListImportFields->ListCount(); ++row) {
        const QString field = mListImportFields->Cell(row, 0);
        // A match anywhere in the text counts, and this test comes first, so a field containing
        // both words becomes Timecode. "TRANSCRIPT" itself does not contain "IN" and so reaches
        // the second test.
        if (field.contains(QLatin1String("IN"), Qt::CaseInsensitive))
            setColumn1(row, QStringLiteral("Timecode"));
        else if (field.contains(QLatin1String("TRANSCRIPT"), Qt::CaseInsensitive))
            setColumn1(row, QStringLiteral("Name"));
    }
}

// Moves the selection to the row under the pointer, to show where a drop would land. The answer is
// false with or without a row there.
bool dlogImportCueListCSV::dragOverImportFields(int64_t x, int64_t y)
{
    const int64_t row = mListImportFields->RowFromXY(x, y);
    if (row < 0)
        return false;
    // Selects only when the pointer has reached another row, as drag moves repeat many times over
    // the same one.
    if (!mListImportFields->Selected(row))
        mListImportFields->ListIndex(row);
    mListImportFields->Refresh();
    return false;
}

void dlogImportCueListCSV::dropOnImportFields(int64_t x, int64_t y, const QString& text)
{
    const int64_t row = mListImportFields->RowFromXY(x, y);
    if (text.isEmpty() || row < 0)
        return;
    const int64_t source = fw::ValInt(text);
    // The text may come from a drag that began elsewhere, so its number need not be a row of the
    // database list. For a valid one, "2" stands for the third key, as rows count from 0.
    if (source < 0 || source >= mListDBFields->ListCount())
        return;
    setColumn1(row, mListDBFields->Cell(source, 0));
}

void dlogImportCueListCSV::pushImport_Action()
{
    // The caller's array changes only here, so Cancel leaves the previous mapping as it was.
    mImportFieldsArray.clear();
    if (mListImportFields->ListCount() > 0) {
        // The leading empty entry makes field n sit at index n, counted from 1. Rows mapped to
        // CueNumber, nothing and Name give "", "CueNumber", "", "Name". With no rows the array
        // stays wholly empty.
        mImportFieldsArray << QString();
        for (int64_t row = 0; row < mListImportFields->ListCount(); ++row)
            mImportFieldsArray << mListImportFields->Cell(row, 1);
    }
    CCueListImportOptions options;
    options.DelimiterCharacter = editDelimiterChar->text();
    options.IgnoreFirstRecord = ckbxIgnoreFirstRecord->isChecked();
    options.SequenceID = textSequenceID->text();
    options.SplitVx76Stacks = ckbxSplitVx76Stacks->isChecked();
    options.GenerateCueNumber = ckbxGenerateCueNumber->isChecked();
    // The start number and the increment are read even while their boxes are disabled;
    // GenerateCueNumber carries whether the user asked for them.
    options.StartCueNumber = CCueListImportOptions::NumberFromText(textStartCue->text());
    options.CueIncrement = CCueListImportOptions::NumberFromText(textCueIncrement->text());
    options.InqScribeTranscriptCueNumber = ckbxInqScribeTranscriptCueNumber->isChecked();
    options.InqScribeCueNumberPrefix = textCueNumberPrefix->text();
    // The thread gets its own copy of the mapping, so nothing it reads can
    // change under it.
    options.FieldsArray = mImportFieldsArray;
    // Calling an empty std::function throws, so a dialog built without a runner just stores the
    // mapping and closes. With one, the dialog stays open until the runner returns.
    if (mRunner)
        mRunner(mFile, options);
    accept();
}
