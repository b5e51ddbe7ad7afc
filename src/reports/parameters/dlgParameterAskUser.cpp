/*
 * Prompts for a report's run-time conditions and tells the caller whether the answers were saved.
 * Display keeps the conditions and data source, lets Load build one row for each condition that
 * MakeRow supports, fits the window to those rows and then blocks in a modal loop. The OK and
 * Cancel handlers end that loop, and they hand the outcome back through bSave, which Display
 * returns. Checking and saving are passed on to the list, so this class knows the rows only by
 * their shared base.
 */
#include "reports/parameters/dlgParameterAskUser.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/parameters/ccDynamicBoolean.h"
#include "reports/parameters/ccDynamicDateTime.h"
#include "reports/parameters/ccDynamicList.h"
#include "reports/parameters/ccDynamicNumeric.h"
#include "reports/parameters/ccDynamicQueryList.h"
#include "reports/parameters/ccDynamicStrings.h"
#include "reports/parameters/ccDynamicUserList.h"
#include "reports/parameters/ccScroller.h"

#include <QLabel>

namespace {
// The designed window: 550 x 200, the list between the explanation (60
// pixels) and the buttons (48 pixels).
constexpr int kWidth = 550;
constexpr int kHeight = 200;
constexpr int kListTop = 60;
constexpr int kListBottomGap = 48;
// Fitting to the rows never makes the window taller than this.
constexpr int kTallest = 600;

bool is(const QString& text, const char* word) { return fw::TextEquals(text, QString::fromLatin1(word)); }
} // namespace

dlgParameterAskUser::dlgParameterAskUser(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgParameterAskUser"));
    setWindowTitle(QStringLiteral("Report Parameters"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Resizable(this, QSize(kWidth, kHeight), QSize(kWidth, kHeight));

    mButtons = new ccOKCancel(this);
    mButtons->setObjectName(QStringLiteral("ccOKCancel1"));
    mButtons->setGeometry(358, 162, 172, 27);
    // The buttons end 11 pixels above the bottom edge at the designed height (200 - 162 - 27), and
    // that distance is handed over as the bottom gap.
    mButtons->PlaceBottomRight(kHeight - 162 - 27);

    mList = new ccDynamicList(this);
    mList->setObjectName(QStringLiteral("ccDynamicList1"));
    mList->setGeometry(0, kListTop, kWidth, kHeight - kListTop - kListBottomGap);

    mLabel = new QLabel(this);
    mLabel->setObjectName(QStringLiteral("Label1"));
    mLabel->setGeometry(20, 7, 510, 55);
    mLabel->setTextFormat(Qt::PlainText);
    mLabel->setWordWrap(true);
    mLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont bold = mLabel->font();
    bold.setBold(true);
    mLabel->setFont(bold);
    mLabel->setText(mStrings::This_Report_Has_Required_Parameters());

    connect(mButtons, &ccOKCancel::OKClicked, this, [this] { ccOKCancel1_OKClicked(); });
    connect(mButtons, &ccOKCancel::CancelClicked, this, [this] { ccOKCancel1_CancelClicked(); });
    connect(mList, &ccDynamicList::ListResized, this, [this] { ccDynamicList1_ListResized(); });
    mButtons->OpenStep();
    setTabOrder(mButtons->pbLeft(), mButtons->pbRight());
}

bool dlgParameterAskUser::Display(const PAF_DatabaseKit::QueryConditionList& conditions,
                                  const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, QWidget* parent)
{
    maroConditions = conditions;
    moDBWrapper = dataSource;
    // Qt's setParent resets the window flags unless they are passed again; without them the dialog
    // would turn into a plain child widget inside the parent.
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    // Rows must be in the list before SizeWindow, which measures their total height.
    Load();
    SizeWindow();
    exec();
    // A close that reaches neither button handler, such as Escape, leaves bSave at its initial
    // False.
    return bSave;
}

// The row is created without a parent, so the caller has to place it in a list or delete it. The
// value type matters only for "Default"; for example, a Type whose second field is "Double" gives
// a numeric row.
itrDynamicRows* dlgParameterAskUser::MakeRow(const PAF_DatabaseKit::QueryCondition& condition)
{
    const QString& kind = condition.sInterfaceType;
    if (is(kind, "Default")) {
        const QString type = itrDynamicRows::DataTypeOf(condition);
        if (is(type, "Integer") || is(type, "Double"))
            return new ccDynamicNumeric;
        if (is(type, "String"))
            return new ccDynamicStrings;
        if (is(type, "Boolean") || is(type, "Byte"))
            return new ccDynamicBoolean;
        if (is(type, "Date") || is(type, "DateTime") || is(type, "Timestamp"))
            return new ccDynamicDateTime;
        return nullptr;
    }
    if (is(kind, "Query"))
        return new ccDynamicQueryList;
    if (is(kind, "User"))
        return new ccDynamicUserList;
    return nullptr;
}

void dlgParameterAskUser::Load()
{
    for (const auto& condition : maroConditions) {
        if (!condition || !condition->bIsRuntime)
            continue;
        itrDynamicRows* row = MakeRow(*condition);
        if (!row)
            continue;
        mList->AppendRow(row);
        // Set only once a row exists, so an unsupported condition keeps its Tag, and before the
        // row's Load, so the row can start from Value.
        condition->Tag = QVariant(condition->Value);
        row->Load(condition, moDBWrapper);
    }
}

void dlgParameterAskUser::SizeWindow()
{
    // The margin is everything in the window except the list: 60 + 48 = 108 at the designed size,
    // which limits the list to 492. Rows of 300 pixels ask for a window of 408, rows of 700 for
    // one of 600.
    const int margin = height() - mList->height();
    const int limit = kTallest - margin;
    const int content = mList->ccScroller1()->height();
    const int listHeight = content > mList->height() ? std::min(limit, content) : content;
    resize(width(), listHeight + margin);
    // Called directly because Qt sends no resize event at once to a hidden window, and none when
    // the size stays the same.
    placeChildren();
}

bool dlgParameterAskUser::Validate() { return mList->Validate(); }

void dlgParameterAskUser::Save() { mList->Save(); }

void dlgParameterAskUser::ccOKCancel1_OKClicked()
{
    if (!Validate())
        return;
    Save();
    // Must be set before Display returns from its modal loop and reads it.
    bSave = true;
    done(QDialog::Accepted);
}

void dlgParameterAskUser::ccOKCancel1_CancelClicked()
{
    bSave = false;
    done(QDialog::Rejected);
}

void dlgParameterAskUser::ccDynamicList1_ListResized()
{
    // The window keeps the height SizeWindow gave it.
}

void dlgParameterAskUser::placeChildren()
{
    mList->setGeometry(0, kListTop, width(), std::max(0, height() - kListTop - kListBottomGap));
    // The 40 is the label's left offset of 20 plus the same space on the right.
    mLabel->resize(width() - 40, mLabel->height());
}

void dlgParameterAskUser::resizeEvent(QResizeEvent* event)
{
    placeChildren();
    QDialog::resizeEvent(event);
}
