/*
 * Shows a show's effects, what they are made of and which cues run them, reading the show's
 * database again for each fill. A selected effect row carries its Effect record as a tag. From it
 * the grandMA2 path loads the effect lines and then the cue usage, while the Eos path fills only
 * the usage list. Selecting a line in turn fills the channel list from the line object in that
 * row's tag. The optional usage column sorts each effect's cues by whether they lie inside the
 * rig-check ranges. Headings and cells are tied by column position alone, so both sides must
 * change together.
 */
#include "presets/consoleviews/cntEffectData.h"

#include "common/progress/dlogGenericProgress.h"
#include "common/listsheet/ListDrawingLock.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "cues/CRigCheck.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "imports/CMA2_EffectLine.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/FocusOrder.h"
#include "platform/text/FwText.h"
#include "presets/consoleviews/IConsoleViewsDocument.h"
#include "platform/widgets/ViewAnchors.h"
#include "presets/consoleviews/cntEffectDataText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QStringList>

// Both pointer types travel in QVariant row tags. The declarations must stand at global scope and
// ahead of the first fromValue or value call on these types. Reading a tag back needs exactly this
// type, const included, otherwise value() yields a null pointer.
Q_DECLARE_METATYPE(std::shared_ptr<const cntEffectData::Effect>)
Q_DECLARE_METATYPE(std::shared_ptr<const CMA2_EffectLine>)

namespace {

constexpr int64_t kFormatEos = 3;
constexpr int64_t kFormatMA2 = 4;
// CueData has one ParameterEffectID column per slot, numbered from 1 to this count. A larger
// number would name columns the select cannot find, and the whole select would fail.
constexpr int kEffectSlots = 100;
const QSize kDesignSize(948, 596);

using EffectPtr = std::shared_ptr<const cntEffectData::Effect>;
using LinePtr = std::shared_ptr<const CMA2_EffectLine>;

// With automaticRowHeight the fixed height of 16 is left unset; only the usage list is set up that
// way.
void setUpSheet(ListSheet* sheet, bool automaticRowHeight)
{
    sheet->HasHeading(true);
    sheet->SelectionType(0);
    sheet->AllowCellSelection = false;
    if (!automaticRowHeight)
        sheet->RowHeight(16);
    sheet->HasHorizontalScrollbar(true);
    sheet->HasVerticalScrollbar(true);
    sheet->HasBorder(true);
    sheet->EvenBackColor = QColor(255, 255, 255);
    sheet->OddBackColor = QColor(222, 224, 244);
    sheet->BorderColor = QColor(191, 191, 191);
    sheet->SelectionColor = QColor(235, 181, 98);
    sheet->OutOfBoundsColor = QColor(180, 180, 180);
    sheet->SystemBackgroundColors = true;
}

// The column count is set before the texts, so that each heading index already exists when it is
// written.
void setHeadings(ListSheet* sheet, const QStringList& headings)
{
    sheet->Cols(headings.size());
    for (qsizetype c = 0; c < headings.size(); ++c)
        sheet->Heading(c, headings.at(c));
}

// Builds "ParameterEffectID1 = ?1 OR ParameterEffectID2 = ?1 ..." up to slot 100. Each test names
// the same numbered parameter, so callers bind the effect number once. The result holds bare ORs,
// so a caller adding an AND has to put it in brackets.
QString effectSlotCondition()
{
    QStringList tests;
    for (int i = 1; i <= kEffectSlots; ++i)
        tests << QStringLiteral("ParameterEffectID%1 = ?1").arg(i);
    return tests.join(QStringLiteral(" OR "));
}

// Walks a select with one bound text; a failure is logged as the show's
// selects log it and counts as a select without rows.
void walk(SQLiteDatabase& db, const QString& sql, const QVariantList& values, const SQLiteDatabase::RowCallback& each)
{
    const bool ok = db.SelectEach(
        sql,
        [&](SQLiteBinder& b) {
            // Binder positions count from 0 while the SQL parameters count from 1: values.at(0)
            // fills ?1 and values.at(1) fills ?2.
            for (qsizetype i = 0; i < values.size(); ++i)
                b.Variant(int(i), values.at(i));
        },
        each);
    if (!ok)
        ShowDBQuery::LogSelectError(db, sql);
}

// Accepts the word in any letter case or a number other than 0, so "True", "1" and "-1" all count
// as set.
bool booleanText(const QString& text) { return fw::TextEquals(text, QStringLiteral("true")) || fw::Val(text) != 0; }

// Null when no document is current or it has no show open; callers test the result before any
// query. The shared pointer keeps the database object alive while a fill is running.
std::shared_ptr<SQLiteDatabase> currentShow()
{
    IConsoleDataViewDocument* doc = IConsoleDataViewDocument::Current();
    return doc ? doc->ShowDB() : nullptr;
}

// Gives 0 without a document, which equals neither format constant, so format-dependent steps then
// do nothing or take their general branch.
int64_t currentFormat()
{
    IConsoleDataViewDocument* doc = IConsoleDataViewDocument::Current();
    return doc ? doc->GetConsoleDataFormat() : 0;
}

// Whether a cue lies in a rig-check range of its sequence, each sequence's
// range looked up once.
class RigTest {
public:
    bool InRig(const QString& sequence, double cue)
    {
        // The key is lower-cased, so spellings of a sequence that differ only in letter case share
        // one entry. The lookup itself gets the text as the row gave it.
        auto it = mRanges.find(sequence.toLower());
        if (it == mRanges.end()) {
            IConsoleViewsDocument* doc = IConsoleViewsDocument::Current();
            // A null result is stored too, so a sequence without a range is not asked for again.
            // The cache lives as long as one classify call, so changed ranges are seen at the next
            // one.
            it = mRanges.insert(sequence.toLower(), doc ? doc->IsSequenceInRigCheck(sequence) : nullptr);
        }
        // A cue of a sequence without a range counts as outside the rig check.
        return it.value() && it.value()->IsCueInRigCheck(cue);
    }

private:
    QHash<QString, std::shared_ptr<CRigCheck>> mRanges;
};

// Gathers where the references of one effect lie. A single one outside decides for kUsed, however
// many lie inside: cues 1 and 2 in range and cue 9 out of it give kUsed, cues 1 and 2 alone give
// kUsedInRigCheckOnly, and no reference gives kUnused.
struct UsageFlags {
    bool outside = false;
    bool inRig = false;
    void Add(bool rig) { (rig ? inRig : outside) = true; }
    int64_t Code() const
    {
        return outside ? cntEffectData::kUsed : (inRig ? cntEffectData::kUsedInRigCheckOnly : cntEffectData::kUnused);
    }
};

} // namespace

cntEffectData::cntEffectData(QWidget* parent)
    : QWidget(parent), mListEffects(new ListSheet(this)), mGrpbEffectData(new QGroupBox(QStringLiteral("Effect Data"), this)),
      mGrpbEffectUsage(new QGroupBox(QStringLiteral("Effect Usage"), this)),
      mCkbxShowUsage(new QCheckBox(QStringLiteral("Show Effect Usage in Cues Column"), this)), mAnchors(new ViewAnchors(this))
{
    setObjectName(QStringLiteral("cntEffectData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignSize);

    // These three are made in the body because their parents are the group boxes, which the
    // initializer list has to create first.
    mListEffectLines = new ListSheet(mGrpbEffectData);
    mListChannels = new ListSheet(mGrpbEffectData);
    mListUsage = new ListSheet(mGrpbEffectUsage);

    struct Place {
        QWidget* w;
        const char* name;
        QRect r;
        int edges;
        QSize parentDesign;
    };
    using A = ViewAnchors;
    // Sizes of the two groups in the design. A list inside a group is held against its group's
    // size, not the view's, so these must agree with the group rectangles below.
    const QSize dataDesign(632, 351), usageDesign(632, 199);
    // The lists inside the groups are given in view coordinates; the groups stand at (296, 14) and (296, 377).
    const Place places[] = {
        {mListEffects, "listEffects", QRect(0, 1, 284, 543), A::kLeft | A::kTop | A::kBottom, kDesignSize},
        {mCkbxShowUsage, "ckbxShowUsage", QRect(20, 556, 264, 20), A::kLeft | A::kBottom, kDesignSize},
        {mGrpbEffectData, "grpbEffectData", QRect(296, 14, 632, 351), A::kAll, kDesignSize},
        {mListEffectLines, "listEffectLines", QRect(304 - 296, 37 - 14, 615, 157), A::kLeft | A::kTop | A::kRight, dataDesign},
        {mListChannels, "listChannels", QRect(305 - 296, 206 - 14, 615, 154), A::kAll, dataDesign},
        {mGrpbEffectUsage, "grpbEffectUsage", QRect(296, 377, 632, 199), A::kLeft | A::kRight | A::kBottom, kDesignSize},
        {mListUsage, "listUsage", QRect(305 - 296, 409 - 377, 615, 158), A::kAll, usageDesign},
    };
    // View coordinates become group coordinates by taking off the group's corner: the line list at
    // (304, 37) is placed at (8, 23) inside the group at (296, 14).
    for (const Place& p : places) {
        p.w->setObjectName(QLatin1String(p.name));
        p.w->setGeometry(p.r);
    }
    for (const Place& p : places)
        mAnchors->Hold(p.w, p.edges, p.parentDesign);
    setUpSheet(mListEffects, false);
    setUpSheet(mListEffectLines, false);
    setUpSheet(mListChannels, false);
    setUpSheet(mListUsage, true);
    mListEffects->ColumnsResizable(false);
    setHeadings(mListEffects, {QStringLiteral("ID"), QStringLiteral("Name")});
    // The groups' lists come first, the effect list last, as the layout's tab indexes give them.
    FocusOrder::ByTabIndex({{mListEffects, 4},
                            {mCkbxShowUsage, 3},
                            {mGrpbEffectData, 1},
                            {mListEffectLines, 2},
                            {mListChannels, 3},
                            {mGrpbEffectUsage, 2},
                            {mListUsage, 1}});

    // Selections go through the named actions, so a caller of UserActionDispatch and a click by
    // the user take the same path.
    mListEffects->SelectionChanged = [this](ListSheet*) { UserActionDispatch(QStringLiteral("Effect Selected")); };
    mListEffectLines->SelectionChanged = [this](ListSheet*) { UserActionDispatch(QStringLiteral("Display Effect Channels")); };
    // The toggled signal also comes when code changes the box, which is what HideUsageColumn
    // relies on.
    connect(mCkbxShowUsage, &QCheckBox::toggled, this, [this] { Action_CheckboxShowUsage(); });
}

cntEffectData::~cntEffectData() = default;

// Must run again whenever the format or mShowUsageColumn changes, because the headings depend on
// both and PopulateEffectList fills its cells to match them.
void cntEffectData::InitView()
{
    const int64_t format = currentFormat();
    // Selecting an Eos effect fills only the usage list, so the group with lines and channels is
    // hidden for that format.
    mGrpbEffectData->setVisible(format != kFormatEos);
    if (mShowUsageColumn)
        setHeadings(mListEffects, {QStringLiteral("In Cues"), QStringLiteral("ID"), QStringLiteral("Name")});
    else
        setHeadings(mListEffects, {QStringLiteral("ID"), QStringLiteral("Name")});
    // EffectLineCells returns its texts by position for these eighteen columns; adding or moving a
    // heading needs the same change there.
    setHeadings(mListEffectLines,
                {QStringLiteral("Line"), QStringLiteral("QTY"), QStringLiteral("Interleave"), QStringLiteral("Attrib"),
                 QStringLiteral("Mode"), QStringLiteral("Form"), QStringLiteral("Speed (BPM)"), QStringLiteral("Speed Group"),
                 QStringLiteral("Dir"), QStringLiteral("Low Value"), QStringLiteral("High Value"), QStringLiteral("Phase"),
                 QStringLiteral("Width"), QStringLiteral("Attack"), QStringLiteral("Decay"), QStringLiteral("Groups"),
                 QStringLiteral("Blocks"), QStringLiteral("Wings")});
    // Channel and Fixture come from the line's own fixture list, the other seven from
    // MA2_EffectData in the order DisplayEffectChannels selects them.
    setHeadings(mListChannels, {QStringLiteral("Channel"), QStringLiteral("Fixture"), QStringLiteral("Phase"),
                                QStringLiteral("Width"), QStringLiteral("Rate"), QStringLiteral("PWM Attack"),
                                QStringLiteral("PWM Decay"), QStringLiteral("Low"), QStringLiteral("High")});
    if (currentFormat() == kFormatEos)
        setHeadings(mListUsage, {QStringLiteral("Cue List"), QStringLiteral("Cue"), QStringLiteral("Name"), QStringLiteral(" ")});
    else
        setHeadings(mListUsage,
                    {QStringLiteral("Sequence"), QStringLiteral("Cue"), QStringLiteral("Channel"), QStringLiteral("Fixture")});
    // The lower lists keep their rows until a selection fills them again.
    PopulateEffectList();
}

// Unchecking emits toggled, and the handler then clears the flag and rebuilds the list. When the
// box is already clear no signal comes and nothing is refilled.
void cntEffectData::HideUsageColumn() { mCkbxShowUsage->setChecked(false); }

void cntEffectData::Action_CheckboxShowUsage()
{
    if (mCkbxShowUsage->isChecked()) {
        // The flag is set before InitView, which reads it for the headings and, through
        // PopulateEffectList, for the cells. With the column on, each effect costs a usage query
        // of its own, hence the progress dialog in this branch only.
        mShowUsageColumn = true;
        dlogGenericProgress progress(window());
        progress.ShowDialog(QStringLiteral("Updating Effect Data View."));
        InitView();
        progress.close();
    } else {
        mShowUsageColumn = false;
        InitView();
    }
}

// Formats other than grandMA2 and Eos leave the lists alone on a selection, and unknown action
// names are ignored.
void cntEffectData::UserActionDispatch(const QString& action)
{
    if (fw::TextEquals(action, QStringLiteral("Effect Selected"))) {
        if (currentFormat() == kFormatMA2)
            DisplayEffectLines();
        else if (currentFormat() == kFormatEos)
            DisplayEffectUsageEOS();
    } else if (fw::TextEquals(action, QStringLiteral("Display Effect Channels"))) {
        DisplayEffectChannels();
    }
}

void cntEffectData::PopulateEffectList()
{
    ListDrawingLock lock(mListEffects);
    // Rows go before the show is looked up, so that a closed show leaves an empty list and not the
    // rows of the former one.
    mListEffects->DeleteAllRows();
    auto db = currentShow();
    if (!db)
        return;
    const QString sql = QStringLiteral("SELECT * FROM MA2_Effect ORDER BY Effect_NumberAsNumeric");
    // The effects are collected first and the rows built afterwards, so the usage queries run once
    // this select has finished and not from inside its callback.
    std::vector<EffectPtr> effects;
    walk(*db, sql, {}, [&](const SQLiteRow& row) {
        effects.push_back(
            std::make_shared<const Effect>(Effect{row.Text(QStringLiteral("Effect_Number")),
                                                  row.Text(QStringLiteral("Effect_Name")), row.Text(QStringLiteral("UUID"))}));
        return true;
    });
    const int64_t format = currentFormat();
    for (const EffectPtr& effect : effects) {
        auto row = std::make_shared<ListRow>(mListEffects);
        // The running column shifts ID and Name by one when the usage column stands first: they
        // take 1 and 2 with it, 0 and 1 without it.
        int column = 0;
        if (mShowUsageColumn) {
            int64_t code = kUnused;
            if (format == kFormatMA2)
                code = IsUsedInCuesMA2(effect->Effect_Number);
            else if (format == kFormatEos)
                code = IsUsedInCuesEOS(effect->Effect_Number);
            row->CellText(column++, code == kUsed ? QStringLiteral("Yes")
                                                  : (code == kUsedInRigCheckOnly ? QStringLiteral("Rig") : QString()));
        }
        row->CellText(column++, effect->Effect_Number);
        row->CellText(column, effect->Effect_Name);
        // selectedEffect reads this tag back; a row without it would count as no selected effect.
        row->RowTag = QVariant::fromValue(effect);
        mListEffects->AppendRow(row);
    }
}

// Runs a usage select and reduces its rows to one usage code. The select must give the sequence
// first and the numeric cue second, and for Eos the effects text third. With no show open or no
// rows the answer is kUnused.
int64_t cntEffectData::classify(const QString& sql, const QString& bound, const QString& effectNumber, bool eos)
{
    auto db = currentShow();
    if (!db)
        return kUnused;
    UsageFlags flags;
    RigTest rig;
    walk(*db, sql, {bound}, [&](const SQLiteRow& row) {
        // Each grandMA2 row is already an exact match and counts once. An Eos row may be a false
        // match of the LIKE pattern; it then has 0 references and adds nothing.
        const int references = eos ? EosEffectTokens::CountReferences(row.Text(2), effectNumber) : 1;
        for (int i = 0; i < references; ++i)
            flags.Add(rig.InRig(row.Text(0), row.Double(1)));
        // Returning false ends the walk: after one reference outside the rig check no later row
        // can change the code.
        return !flags.outside;
    });
    return flags.Code();
}

int64_t cntEffectData::IsUsedInCuesMA2(const QString& effectNumber)
{
    return classify(QStringLiteral("SELECT SequenceID, CueNumberAsNumeric FROM CueData WHERE ") + effectSlotCondition(),
                    effectNumber, effectNumber, false);
}

// The pattern is only a coarse filter. For effect 5 it also brings rows holding "E15" or "M5",
// which CountReferences then rejects by comparing whole tokens.
int64_t cntEffectData::IsUsedInCuesEOS(const QString& effectNumber)
{
    return classify(QStringLiteral("SELECT SequenceID, CueNumberAsNumeric, Effects FROM CueList WHERE Effects LIKE ?1"),
                    QStringLiteral("%") + effectNumber + QStringLiteral("%"), effectNumber, true);
}

// Gives null unless exactly one row is selected, so a multiple selection shows no details at all.
std::shared_ptr<const cntEffectData::Effect> cntEffectData::selectedEffect() const
{
    auto selection = mListEffects->GetListSelection();
    if (!selection || selection->RowCount() != 1 || !selection->GetFirstSelectedRow())
        return nullptr;
    return selection->GetFirstSelectedRow()->RowTag.value<EffectPtr>();
}

// Lists one row per matching CueData row, so a cue appears once for each channel or fixture row in
// which it runs the effect.
void cntEffectData::DisplayEffectUsage(const std::shared_ptr<const Effect>& effect)
{
    ListDrawingLock lock(mListUsage);
    mListUsage->DeleteAllRows();
    auto db = currentShow();
    if (!effect || !db)
        return;
    walk(*db, QStringLiteral("SELECT SequenceID, CueNumber, Channel, Fixture FROM CueData WHERE ") + effectSlotCondition(),
         {effect->Effect_Number}, [&](const SQLiteRow& row) {
             auto listRow = std::make_shared<ListRow>(mListUsage);
             listRow->CellText(0, row.Text(0));
             listRow->CellText(1, row.Text(1));
             listRow->CellText(2, QString::number(row.Integer(2)));
             listRow->CellText(3, QString::number(row.Integer(3)));
             mListUsage->AppendRow(listRow);
             return true;
         });
}

void cntEffectData::DisplayEffectUsageEOS()
{
    const EffectPtr effect = selectedEffect();
    ListDrawingLock lock(mListUsage);
    mListUsage->DeleteAllRows();
    auto db = currentShow();
    if (!effect || !db)
        return;
    walk(*db, QStringLiteral("SELECT SequenceID, CueNumber, Name, Effects FROM CueList WHERE Effects LIKE ?1"),
         {QStringLiteral("%") + effect->Effect_Number + QStringLiteral("%")}, [&](const SQLiteRow& row) {
             const int references = EosEffectTokens::CountReferences(row.Text(3), effect->Effect_Number);
             // A cue is listed once per reference, so an effects text of "E5 E5" gives two equal
             // rows for effect 5, and a false match of the pattern gives none.
             for (int i = 0; i < references; ++i) {
                 auto listRow = std::make_shared<ListRow>(mListUsage);
                 listRow->CellText(0, row.Text(0));
                 listRow->CellText(1, row.Text(1));
                 listRow->CellText(2, row.Text(2));
                 mListUsage->AppendRow(listRow);
             }
             return true;
         });
}

// Refills the line list for the selected effect, then clears the channels and refills the usage.
// The UUIDs are read first and each line object loads itself by its UUID after that select has
// ended.
void cntEffectData::DisplayEffectLines()
{
    ListDrawingLock lock(mListEffectLines);
    mListEffectLines->DeleteAllRows();
    const EffectPtr effect = selectedEffect();
    auto db = currentShow();
    if (!effect || !db)
        return;
    QStringList uuids;
    walk(*db, QStringLiteral("SELECT UUID FROM MA2_EffectLine WHERE Effect_Number = ?1 ORDER BY EffectLine_Number"),
         {effect->Effect_Number}, [&](const SQLiteRow& row) {
             uuids << row.Text(0);
             return true;
         });
    for (const QString& uuid : uuids) {
        auto line = std::make_shared<const CMA2_EffectLine>(uuid, db, QStringLiteral("MA2_EffectLine"));
        // Both names stay empty when the form is not found; the Form cell then still shows the two
        // numbers.
        QString formName, subFormName;
        GetFormNames(line->EffectLine_Flag_Form, line->EffectLine_Flag_SubForm, formName, subFormName);
        auto row = std::make_shared<ListRow>(mListEffectLines);
        const QStringList cells = EffectLineCells(*line, formName, subFormName);
        for (qsizetype c = 0; c < cells.size(); ++c)
            row->CellText(c, cells.at(c));
        // DisplayEffectChannels takes the whole line object from this tag, so it need not load the
        // line again.
        row->RowTag = QVariant::fromValue(LinePtr(line));
        mListEffectLines->AppendRow(row);
    }
    // The channels shown so far belonged to a line of the former list, so they go until a new line
    // is selected.
    mListChannels->DeleteAllRows();
    DisplayEffectUsage(effect);
}

// Looks up one form by number and leaves both output texts untouched when the number is 0 or less,
// no show is open or the form is missing. Exceptions are logged and end here, so a bad form costs
// only its name and not the whole line list.
void cntEffectData::GetFormNames(int64_t formNumber, int64_t subFormNumber, QString& formName, QString& subFormName)
{
    try {
        if (formNumber <= 0)
            return;
        auto db = currentShow();
        if (!db)
            return;
        bool found = false;
        QString name;
        bool subFormUsed = false;
        const bool knownSubForm = subFormNumber >= 1 && subFormNumber <= 16;
        // A column name cannot be a bound value, so it is built from the checked number. Sub-form
        // 3 reads SubForm_3_Used; 0 or 20 falls back to SubForm_1_Used, which keeps the select
        // valid and whose value is then not used.
        const QString usedColumn = QStringLiteral("SubForm_%1_Used").arg(knownSubForm ? subFormNumber : 1);
        walk(*db,
             QStringLiteral("SELECT Form_Name, ") + usedColumn + QStringLiteral(" FROM MA2_Form WHERE Form_NumberAsNumeric = ?1"),
             {QVariant::fromValue<qint64>(formNumber)}, [&](const SQLiteRow& row) {
                 found = true;
                 name = row.Text(0);
                 subFormUsed = booleanText(row.Text(1));
                 return false;
             });
        if (!found)
            return;
        formName = name;
        // No sub-form names are stored: a used sub-form has the empty name.
        if (knownSubForm && subFormUsed)
            subFormName.clear();
    } catch (...) {
        modAppGlobals::WriteDebugLog(QStringLiteral("cntEffectData.GetFormNames Exception Occured. Ignored"), true);
    }
}

// Shows one row per entry of the selected line's fixture list, in that list's order, and joins the
// stored values to it by fixture or channel text. The values are read once up front and searched
// in memory for each entry.
void cntEffectData::DisplayEffectChannels()
{
    ListDrawingLock lock(mListChannels);
    mListChannels->DeleteAllRows();
    auto selection = mListEffectLines->GetListSelection();
    if (!selection || selection->RowCount() != 1 || !selection->GetFirstSelectedRow())
        return;
    const LinePtr line = selection->GetFirstSelectedRow()->RowTag.value<LinePtr>();
    auto db = currentShow();
    if (!line || !db)
        return;
    struct Values {
        QString fixture;
        bool isChannel;
        QStringList cells; // Phase, Width, Rate, PWM Attack, PWM Decay, Low, High
    };
    std::vector<Values> data;
    walk(*db,
         QStringLiteral("SELECT EffectData_Fixture, EffectData_IsChannelNumber, EffectData_Phase, EffectData_Width, "
                        "EffectData_Rate, EffectData_PWM_Attack, EffectData_PWM_Decay, EffectData_V1, EffectData_V2 "
                        "FROM MA2_EffectData WHERE Effect_Number = ?1 AND EffectData_Line = ?2"),
         {line->Effect_Number, QVariant::fromValue<qint64>(line->EffectLine_Number)}, [&](const SQLiteRow& row) {
             Values v{row.Text(0), booleanText(row.Text(1)), {}};
             // Result columns 2 to 8 become cells 0 to 6, which are later shown in list columns 2
             // to 8.
             for (int i = 2; i <= 8; ++i)
                 v.cells << row.Text(i);
             data.push_back(std::move(v));
             return true;
         });
    // Splitting an empty text would still give one empty entry, and with it a blank row.
    if (line->EffectLine_Fixture_List.isEmpty())
        return;
    for (const QString& text : line->EffectLine_Fixture_List.split(QLatin1Char('\t'))) {
        const EffectEntry entry = EffectEntry::parse(text);
        auto row = std::make_shared<ListRow>(mListChannels);
        row->CellText(0, entry.channel);
        row->CellText(1, entry.fixture);
        // The first match wins. An entry without one keeps its row, with the value columns left
        // blank.
        for (const Values& v : data) {
            if (entry.Matches(v.fixture, v.isChannel)) {
                for (qsizetype c = 0; c < v.cells.size(); ++c)
                    row->CellText(2 + c, v.cells.at(c));
                break;
            }
        }
        mListChannels->AppendRow(row);
    }
}
