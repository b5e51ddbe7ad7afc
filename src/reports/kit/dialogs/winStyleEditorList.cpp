// The style list of winStyleEditor and its commands: Add, Edit, Delete, Save, Cancel.
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/canvas/ColorCanvas.h"
#include "reports/kit/canvas/ShapeCanvas.h"
#include "reports/kit/dialogs/winStyleEditor.h"
#include "platform/text/FwText.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace PAF_PrintKit;

namespace {

// The tag carries the shared pointer itself, so callers get the dictionary's own object, not a
// copy. A tag without such a pointer gives null, which callers must test.
std::shared_ptr<PrintStyle> styleOfRow(const AlternatingList& list, int64_t row)
{
    return list.RowTag(row).value<std::shared_ptr<PrintStyle>>();
}

} // namespace

void winStyleEditor::Event_Open() { Fill(); }

void winStyleEditor::Fill()
{
    LoadList();
    selectDefaultStyle();
}

void winStyleEditor::Display()
{
    Fill();
    exec();
}

// Stops at the first match; when no row matches, the selection is left as it was.
void winStyleEditor::selectDefaultStyle()
{
    const int64_t count = mList->ListCount();
    for (int64_t row = 0; row < count; ++row)
        if (fw::TextEquals(mList->Cell(row, 0), QStringLiteral("DefaultStyle"))) {
            mList->ListIndex(row);
            return;
        }
}

void winStyleEditor::LoadList()
{
    StyleDictionary& styles = EnsureStyles();
    // Removing selected rows is a change of selection: the panel and the
    // Edit and Delete segments follow it, as they do for the user's clicks.
    const bool hadSelection = selectedCount() > 0;
    mList->DeleteAllRows();
    if (hadSelection)
        lst_Change();
    struct Entry {
        QString name;
        std::shared_ptr<PrintStyle> style;
    };
    std::vector<Entry> entries;
    const QStringList keys = styles.Keys();
    for (const QString& key : keys)
        entries.push_back({key, styles.Value(key)});
    // A stable sort keeps names that compare equal in the order Keys gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return fw::TextCompare(a.name, b.name) < 0; });
    for (const Entry& e : entries) {
        // Only the shown text doubles its ampersands: "R&D" becomes "R&&D" in the cell. Code that
        // needs the real name must take it from the row's style.
        QString shown = e.name;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        mList->AddRow({shown, e.style ? e.style->Type : QString()});
        // A null style still gets a row, with an empty type; Edit and Delete skip it.
        mList->RowTag(mList->LastIndex(), QVariant::fromValue(e.style));
    }
}

int winStyleEditor::selectedCount() const
{
    int n = 0;
    for (int64_t row = 0; row < mList->ListCount(); ++row)
        if (mList->Selected(row))
            ++n;
    return n;
}

// The number of selected rows decides everything: none hides the panel and disables Edit and
// Delete, one shows it and enables both, three hide it and leave only Delete enabled.
void winStyleEditor::lst_Change()
{
    const int selected = selectedCount();
    if (selected == 1) {
        if (const auto style = styleOfRow(*mList, mList->ListIndex()))
            LoadStyle(style);
    }
    mPanel->setVisible(selected == 1);
    mSegment[1]->setEnabled(selected == 1);
    mSegment[2]->setEnabled(selected >= 1);
}

void winStyleEditor::segAddEditDelete_Action(int index)
{
    switch (index) {
    case 0: Handle_Add(); break;
    case 1: Handle_Edit(); break;
    case 2: Handle_Delete(); break;
    default: break;
    }
}

// The new style lives only in oSelectedStyle until Handle_Save files it. The panel is shown
// explicitly because lst_Change hides it unless exactly one row is selected.
void winStyleEditor::Handle_Add()
{
    oSelectedStyle = std::make_shared<PrintStyle>();
    LoadStyle(oSelectedStyle);
    SetEdit(true);
    mPanel->show();
}

// Takes the dictionary's own object, so nothing may be written into it before Handle_Save, or a
// dropped edit would still change the style.
void winStyleEditor::Handle_Edit()
{
    const int64_t row = mList->ListIndex();
    if (row < 0)
        return;
    const auto style = styleOfRow(*mList, row);
    if (!style)
        return;
    oSelectedStyle = style;
    LoadStyle(oSelectedStyle);
    SetEdit(true);
}

void winStyleEditor::Handle_Save()
{
    if (!oSelectedStyle)
        return;
    StyleDictionary& styles = EnsureStyles();
    PrintStyle& s = *oSelectedStyle;
    // Must run while s.Name still holds the old name. Renaming "Title" to "Heading" removes
    // "Title" here, and SetValue below files the same object under "Heading"; without this the old
    // key would stay.
    if (!fw::TextEquals(s.Name, mName->text()) && styles.HasKey(s.Name))
        styles.Remove(s.Name);
    s.Name = mName->text();
    s.TextFont = mFonts->currentIndex() >= 0 ? mFonts->currentText() : QString();
    s.Bold = mBold->isChecked();
    s.Italic = mItalic->isChecked();
    s.Underline = mUnderline->isChecked();
    // The fraction is cut toward zero, so 12.7 is stored as 12.
    s.TextSize = int64_t(std::trunc(fw::Val(mSize->text())));
    s.TextAlign = mAlignment->currentText();
    s.TextColor = mTextColor->cColor;
    s.LineColor = mLineColor->cColor;
    s.LineWidth = fw::Val(mLineWidth->text());
    s.CornerWidth = fw::Val(mCornerWidth->text());
    s.CornerHeight = fw::Val(mCornerHeight->text());
    // A style has one FillColor but the window has a fill canvas for each type, so the chosen type
    // decides which colour is stored.
    if (mText->isChecked()) {
        s.Type = QStringLiteral("Text");
        s.FillColor = mFillText->cColor;
    } else {
        s.Type = QStringLiteral("Shape");
        s.FillColor = mFillShape->cColor;
    }
    styles.SetValue(s.Name, oSelectedStyle);
    LoadList();
    ClearAll();
    SetEdit(false);
}

void winStyleEditor::Handle_Delete()
{
    if (selectedCount() == 0)
        return;
    const int answer = ShowMessageBoxEx(4, mStrings::Are_you_sure_you_want_to_5(), mStrings::Any_report_items_using_i(),
                                        mStrings::Delete(), mStrings::Cancel(), QString(), nullptr);
    // Only answer 1 deletes; otherwise the rebuilt list merely loses its selection.
    if (answer != 1) {
        LoadList();
        return;
    }
    StyleDictionary& styles = EnsureStyles();
    // The loop changes only the dictionary, so row numbers and selection stay valid until LoadList
    // rebuilds the rows.
    for (int64_t row = mList->ListCount() - 1; row >= 0; --row) {
        if (!mList->Selected(row))
            continue;
        const auto style = styleOfRow(*mList, row);
        if (style && styles.HasKey(style->Name))
            styles.Remove(style->Name);
    }
    LoadList();
}

// No values need restoring, since only Handle_Save copies the controls into the style.
void winStyleEditor::btnCancel_Action()
{
    SetEdit(false);
    LoadList();
}

void winStyleEditor::ClearAll()
{
    mName->setText(QString());
    mSize->setText(QStringLiteral("12"));
    SelectPopupText(mAlignment, mStrings::Left());
    // Index -1 means no font is chosen, which Handle_Save stores as an empty string.
    mFonts->setCurrentIndex(-1);
    mBold->setChecked(false);
    mItalic->setChecked(false);
    mUnderline->setChecked(false);
    mLineWidth->setText(QStringLiteral("1.0"));
    mCornerWidth->setText(QStringLiteral("0.0"));
    mCornerHeight->setText(QStringLiteral("0.0"));
    // Each colour is assigned directly to its canvas, so an update() call must follow to repaint
    // it.
    mTextColor->cColor = FwColor(0, 0, 0);
    mTextColor->update();
    mFillText->cColor = FwColor(255, 255, 255);
    mFillText->update();
    mFillShape->cColor = FwColor(255, 255, 255);
    mFillShape->update();
    mLineColor->cColor = FwColor(0, 0, 0);
    mLineColor->update();
    QPalette colours = mSample->palette();
    colours.setColor(QPalette::Base, Qt::white);
    mSample->setPalette(colours);
    mSample->clear();
    mShapeSample->oSample.reset();
    mShapeSample->update();
}
