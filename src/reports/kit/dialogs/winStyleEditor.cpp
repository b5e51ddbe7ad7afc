/*
 * Shows one print style at a time in a panel of controls, with a live text sample and a live shape
 * sample. LoadStyle copies a style into the controls, SetEdit switches the panel between viewing
 * and editing, and UpdateSample redraws both samples from what the controls hold, not from the
 * style. The controls are therefore the shared state, and their change signals lead back to
 * UpdateSample. The constructor builds and connects the controls first, then fills the popups, and
 * calls Event_Open last.
 */
#include "reports/kit/dialogs/winStyleEditor.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/FwKey.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/AppResources.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/TextViewPlace.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/canvas/ColorCanvas.h"
#include "reports/kit/canvas/ShapeCanvas.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using namespace PAF_PrintKit;

namespace {

// The keys the three shape measures take; every other key is consumed.
const QStringList kMeasureKeys = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                  QStringLiteral("8"), QStringLiteral("9"), QStringLiteral(".")};

// Clears both default flags, because QDialog would otherwise let Return press one of these
// buttons.
QPushButton* plainButton(const QString& name, const QString& caption, QWidget* parent, const QRect& box)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(box);
    return b;
}

// Starts disabled, like the swatches and check boxes made below; SetEdit is what enables them for
// editing.
QLineEdit* field(const QString& name, QWidget* parent, const QRect& box, bool rightAligned)
{
    auto* f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setGeometry(box);
    if (rightAligned)
        f->setAlignment(Qt::AlignRight);
    f->setEnabled(false);
    return f;
}

ColorCanvas* swatch(const QString& name, QWidget* parent, int x, int y)
{
    auto* c = new ColorCanvas(parent);
    c->setObjectName(name);
    c->setGeometry(x, y, 32, 32);
    c->setEnabled(false);
    return c;
}

QCheckBox* check(const QString& name, const QString& caption, QWidget* parent, const QRect& box)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setGeometry(box);
    c->setEnabled(false);
    return c;
}

} // namespace

winStyleEditor::winStyleEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("winStyleEditor"));
    setWindowTitle(mStrings::Style_Editor());
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(759, 505));
    buildControls();
    // No button answers Return or Escape here, and Escape does not close the window.
    DialogKeys::Set(this, nullptr, nullptr);

    // The controls' open steps, then the window's.
    mList->HasHeading(true);
    mList->Heading(0, QStringLiteral("Styles"));
    mList->Heading(1, QStringLiteral("Type"));
    // Both fill swatches start white so that the two pages agree; they stand for the same
    // FillColor once a style is loaded.
    mFillShape->cColor = FwColor(255, 255, 255);
    mFillText->cColor = FwColor(255, 255, 255);
    const QStringList families = QFontDatabase::families();
    // Adding the first family to the empty combo box makes it current, and the signals are already
    // connected, so UpdateSample runs here while the alignment popup is still empty. It has to
    // cope with half-filled controls.
    for (const QString& family : families)
        mFonts->addItem(family);
    // Undoes the automatic choice of the first family, so no font appears selected before a style
    // is loaded.
    mFonts->setCurrentIndex(-1);
    mAlignment->addItems({mStrings::Left(), mStrings::Center(), mStrings::Right()});
    mAlignment->setCurrentIndex(0);
    // Comes last, when the controls exist, are connected and have their choices.
    Event_Open();
}

winStyleEditor::~winStyleEditor() = default;

// The index becomes part of the object name and is the slot in mLabels, so it must lie within that
// array and be used once; it is not checked here. buildControls hands out even numbers from 0 to
// 22, leaving out 16.
QLabel* winStyleEditor::addLabel(int index, const QString& caption, QWidget* parent, int x, int y, int w, bool enabled)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QStringLiteral("lblLabel%1").arg(index));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(x, y, w, 20);
    l->setEnabled(enabled);
    mLabels[index] = l;
    return l;
}

// The numbering has gaps, so being in range is not enough: index 16 lies inside the array but has
// no label, and the null test turns it into the same exception as an index out of range.
QLabel* winStyleEditor::lblLabel(int index) const
{
    if (index < 0 || index >= int(std::size(mLabels)) || !mLabels[index])
        throw OutOfBoundsException(QStringLiteral("winStyleEditor.lblLabel"));
    return mLabels[index];
}

// The numbers follow the pictures in buildControls: 0 adds, 1 edits and 2 deletes.
QToolButton* winStyleEditor::segment(int index) const
{
    if (index < 0 || index > 2)
        throw OutOfBoundsException(QStringLiteral("winStyleEditor.segAddEditDelete"));
    return mSegment[index];
}

// Creates the controls and connects them, without loading any style. Child positions are relative
// to their parent, so a field on a page is placed from that page's corner, not the window's. The
// handlers are connected towards the end, once the widgets UpdateSample reads exist.
void winStyleEditor::buildControls()
{
    mList = new AlternatingList(this);
    mList->setObjectName(QStringLiteral("lst"));
    mList->setGeometry(20, 20, 280, 420);
    mList->ColumnCount(2);
    mList->ColumnWidths(QStringLiteral("*,25%"));
    mList->SelectionType(1);
    mList->HasVerticalScrollbar(true);
    mList->HasHorizontalScrollbar(false);
    mList->Change = [this] { lst_Change(); };

    // Three momentary segments: a click selects none of them.
    mSegments = new QWidget(this);
    mSegments->setObjectName(QStringLiteral("segAddEditDelete"));
    const char* pictures[] = {"picAdd.png", "picEdit.png", "picDelete.png"};
    // The segments stand at 0, 30 and 60, each 30 wide, which fills the 90 wide strip placed after
    // the loop.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(mSegments);
        b->setObjectName(QStringLiteral("segAddEditDelete%1").arg(i));
        b->setGeometry(i * 30, 0, 30, 24);
        b->setIcon(AppResources::Icon(QString::fromLatin1(pictures[i]), false));
        b->setCheckable(false);
        // The lambda keeps its own copy of i; a reference would point to a loop variable that is
        // gone by the time of the click.
        connect(b, &QToolButton::clicked, this, [this, i] { segAddEditDelete_Action(i); });
        mSegment[i] = b;
    }
    mSegments->setGeometry(20, 446, 90, 24);

    mPanel = new QWidget(this);
    mPanel->setObjectName(QStringLiteral("cvsControls"));
    mPanel->setGeometry(316, 20, 423, 420);

    addLabel(0, mStrings::Name(), mPanel, 0, 2, 90, false);
    mName = field(QStringLiteral("tfName"), mPanel, QRect(96, 0, 300, 22), false);
    mSave = plainButton(QStringLiteral("btnSave"), mStrings::Save(), mPanel, QRect(323, 390, 90, 26));
    mSave->hide();
    mCancel = plainButton(QStringLiteral("btnCancel"), mStrings::Cancel(), mPanel, QRect(223, 390, 90, 26));
    mCancel->hide();
    mText = new QRadioButton(mStrings::Text(), mPanel);
    mText->setObjectName(QStringLiteral("rbText"));
    mText->setGeometry(96, 32, 100, 20);
    mText->setEnabled(false);
    mShape = new QRadioButton(mStrings::Shape(), mPanel);
    mShape->setObjectName(QStringLiteral("RbShape"));
    mShape->setGeometry(206, 32, 100, 20);
    mShape->setEnabled(false);
    ExclusiveButtons::Join(this, {mText, mShape});
    // When the choice switches, both buttons report a change, so each handler acts only if its own
    // button is now on. mPages is created further down; the lambda reads the member when it runs,
    // and buildControls checks neither button before then.
    connect(mText, &QRadioButton::toggled, this, [this] {
        if (mText->isChecked())
            mPages->setCurrentIndex(0);
    });
    connect(mShape, &QRadioButton::toggled, this, [this] {
        if (mShape->isChecked())
            mPages->setCurrentIndex(1);
    });

    mPages = new QStackedWidget(mPanel);
    mPages->setObjectName(QStringLiteral("PagePanel1"));
    mPages->setGeometry(0, 60, 423, 320);
    auto* text = new QWidget;
    auto* shape = new QWidget;
    // The order sets the page numbers, text 0 and shape 1, which the two radio button handlers
    // rely on. Both pages are made without a parent, and the stack takes ownership of them here.
    mPages->addWidget(text);
    mPages->addWidget(shape);

    // Page 1: the shape style.
    addLabel(20, mStrings::Line_Color(), shape, 0, 6, 90, false);
    mLineColor = swatch(QStringLiteral("cvLineColor"), shape, 96, 0);
    addLabel(22, mStrings::Fill_Color(), shape, 150, 6, 90, false);
    mFillShape = swatch(QStringLiteral("cvFillColorShape"), shape, 246, 0);
    addLabel(6, mStrings::Line_Width(), shape, 0, 46, 90, false);
    mLineWidth = field(QStringLiteral("tfLineWidth"), shape, QRect(96, 44, 60, 22), true);
    addLabel(8, mStrings::Corner_Width(), shape, 0, 80, 90, false);
    mCornerWidth = field(QStringLiteral("tfCornerWidth"), shape, QRect(96, 78, 60, 22), true);
    addLabel(4, mStrings::Corner_Height(), shape, 166, 80, 100, false);
    mCornerHeight = field(QStringLiteral("tfCornerHeight"), shape, QRect(272, 78, 60, 22), true);
    mShapeSample = new ShapeCanvas(shape);
    mShapeSample->setObjectName(QStringLiteral("cvShapeSample"));
    mShapeSample->setGeometry(96, 116, 100, 100);
    mShapeSample->setEnabled(false);
    // Routes key presses in these three fields through eventFilter, which lets only digits and the
    // decimal point reach them.
    for (QLineEdit* f : {mLineWidth, mCornerWidth, mCornerHeight})
        f->installEventFilter(this);

    // Page 0: the text style.
    addLabel(12, mStrings::Font(), text, 0, 2, 90, true);
    mFonts = new QComboBox(text);
    mFonts->setObjectName(QStringLiteral("pmFonts"));
    mFonts->setGeometry(96, 0, 300, 24);
    mFonts->setEnabled(false);
    addLabel(14, mStrings::Alignment(), text, 0, 34, 90, true);
    mAlignment = new QComboBox(text);
    mAlignment->setObjectName(QStringLiteral("pmAlignment"));
    mAlignment->setGeometry(96, 32, 120, 24);
    mAlignment->setEnabled(false);
    addLabel(10, mStrings::Size(), text, 226, 34, 60, true);
    mSize = field(QStringLiteral("tfSize"), text, QRect(292, 32, 50, 22), true);
    mSize->setMaxLength(3);
    // Works together with the limit of three characters: 999 and 9.5 can be typed, while 12.5 is
    // one character too long. The validator belongs to the field and is deleted with it.
    mSize->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]?)?")), mSize));
    mBold = check(QStringLiteral("cbBold"), mStrings::Bold(), text, QRect(96, 64, 90, 20));
    mItalic = check(QStringLiteral("cbItalic"), mStrings::Italic(), text, QRect(190, 64, 90, 20));
    mUnderline = check(QStringLiteral("cbUnderline"), mStrings::Underline(), text, QRect(284, 64, 110, 20));
    addLabel(2, mStrings::Text_Color(), text, 0, 100, 90, true);
    mTextColor = swatch(QStringLiteral("cvTextColor"), text, 96, 94);
    addLabel(18, mStrings::Fill_Color(), text, 150, 100, 90, true);
    mFillText = swatch(QStringLiteral("cvFillColorText"), text, 246, 94);
    mSample = new QTextEdit(text);
    mSample->setObjectName(QStringLiteral("taSample"));
    mSample->setReadOnly(true);
    mSample->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mSample->setGeometry(96, 136, 283, 102);
    mPages->setCurrentIndex(0);

    mDone = plainButton(QStringLiteral("btnDone"), mStrings::Done(), this, QRect(649, 459, 90, 26));

    // A press on any of the four swatches redraws both samples, as the signals connected below do
    // for other controls.
    for (ColorCanvas* c : {mTextColor, mFillText, mFillShape, mLineColor})
        c->MouseDown = [this](int, int) {
            UpdateSample();
            return false;
        };
    connect(mLineWidth, &QLineEdit::textChanged, this, [this] { UpdateSample(); });
    connect(mSize, &QLineEdit::textChanged, this, [this] { UpdateSample(); });
    connect(mFonts, &QComboBox::currentIndexChanged, this, [this] { UpdateSample(); });
    connect(mAlignment, &QComboBox::currentIndexChanged, this, [this] { UpdateSample(); });
    for (QCheckBox* c : {mBold, mItalic, mUnderline})
        connect(c, &QCheckBox::toggled, this, [this] { UpdateSample(); });
    connect(mSave, &QPushButton::clicked, this, [this] { Handle_Save(); });
    connect(mCancel, &QPushButton::clicked, this, [this] { btnCancel_Action(); });
    connect(mDone, &QPushButton::clicked, this, [this] { btnDone_Action(); });
}

// ---- one style in the controls -------------------------------------------------------------

void winStyleEditor::LoadStyle(const std::shared_ptr<PrintStyle>& style)
{
    if (!style)
        throw NilObjectException(QStringLiteral("winStyleEditor.LoadStyle"));
    mName->setText(style->Name);
    mSize->setText(fw::Format(double(style->TextSize), QStringLiteral("###")));
    SelectPopupText(mAlignment, style->TextAlign);
    SelectPopupText(mFonts, style->TextFont);
    mBold->setChecked(style->Bold);
    mItalic->setChecked(style->Italic);
    mUnderline->setChecked(style->Underline);
    mLineWidth->setText(fw::Format(style->LineWidth, QStringLiteral("##.0")));
    mCornerWidth->setText(fw::Format(style->CornerWidth, QStringLiteral("##.0")));
    mCornerHeight->setText(fw::Format(style->CornerHeight, QStringLiteral("##.0")));
    mTextColor->cColor = style->TextColor;
    mTextColor->update();
    // A style has a single FillColor, so it goes to the swatches of both pages, whichever kind the
    // style is.
    mFillText->cColor = style->FillColor;
    mFillText->update();
    mFillShape->cColor = style->FillColor;
    mFillShape->update();
    mLineColor->cColor = style->LineColor;
    mLineColor->update();
    // A style of neither kind leaves both buttons clear.
    ExclusiveButtons::TurnOff({mShape, mText});
    // Checking a button also turns to its page through the toggled handler. A style of neither
    // kind therefore leaves the page that was last shown.
    if (fw::TextEquals(style->Type, QStringLiteral("Shape")))
        mShape->setChecked(true);
    if (fw::TextEquals(style->Type, QStringLiteral("text")))
        mText->setChecked(true);
    // Needed even after the signals above, since assigning the swatch colours triggers none of the
    // connected handlers.
    UpdateSample();
}

// Switches between two exclusive states. While editing, the input controls are enabled and Save
// and Cancel are visible, but the list and Done are disabled, so the user cannot pick another
// style or press Done in the middle of an edit. Otherwise it is the other way round.
void winStyleEditor::SetEdit(bool editing)
{
    // The element type is spelled out because the pointers are of different widget classes, from
    // which no common type could be deduced.
    for (QWidget* w :
         std::initializer_list<QWidget*>{mName, mSize, mAlignment, mFonts, mBold, mItalic, mUnderline, mLineWidth, mCornerWidth,
                                         mCornerHeight, mTextColor, mFillText, mFillShape, mLineColor, mShape, mText})
        w->setEnabled(editing);
    mDone->setEnabled(!editing);
    mSave->setVisible(editing);
    mCancel->setVisible(editing);
    mList->setEnabled(!editing);
}

// Reads the controls alone and changes none of the inputs, so it does not set off the signals that
// call it and can run at any time once buildControls is done.
void winStyleEditor::UpdateSample()
{
    QFont font(mFonts->currentIndex() >= 0 ? mFonts->currentText() : QString());
    // A size that does not read as more than zero, as while the field is being retyped, keeps the
    // font's own default size; Qt rejects point sizes of zero or less.
    const double size = fw::Val(mSize->text());
    if (size > 0)
        font.setPointSizeF(size);
    font.setBold(mBold->isChecked());
    font.setItalic(mItalic->isChecked());
    font.setUnderline(mUnderline->isChecked());
    mSample->setFont(font);
    // Works on a copy of the palette, so roles other than these two stay as they were. Base is the
    // background of a text edit, which makes it the fill colour.
    QPalette colours = mSample->palette();
    colours.setColor(QPalette::Text, mTextColor->cColor.ToQColor());
    colours.setColor(QPalette::Base, mFillText->cColor.ToQColor());
    mSample->setPalette(colours);
    // Centre is the fallback: it covers the middle choice and also an empty popup, as during the
    // constructor.
    const QString align = mAlignment->currentText();
    Qt::Alignment alignment = Qt::AlignHCenter;
    if (fw::TextEquals(align, mStrings::Left()))
        alignment = Qt::AlignLeft;
    else if (fw::TextEquals(align, mStrings::Right_2()))
        alignment = Qt::AlignRight;
    // The text goes in before the alignment, because alignment belongs to the paragraphs and has
    // to be applied to the ones now in the document.
    TextViewPlace::SetPlainText(mSample, SampleText());
    // Aligned through a cursor of its own: moving the sample's cursor to the
    // end would scroll a sample taller than its area to its last line.
    QTextCursor whole(mSample->document());
    whole.select(QTextCursor::Document);
    QTextBlockFormat paragraph;
    paragraph.setAlignment(alignment);
    whole.mergeBlockFormat(paragraph);

    // A new shape's border is 1 wide: the sample stays four of those inside its canvas.
    RoundRectShape shape;
    // BorderWidth must still be the new shape's own value here, so both sizes come before the
    // typed width is stored: on the 100 by 100 canvas they come to 96. Moved below that
    // assignment, a typed width of 5 would shrink the sample to 80.
    shape.Width = mShapeSample->width() - 4 * shape.BorderWidth;
    shape.Height = mShapeSample->height() - 4 * shape.BorderWidth;
    shape.BorderOpacity = 100;
    shape.FillColor = mFillShape->cColor;
    shape.BorderColor = mLineColor->cColor;
    shape.BorderWidth = fw::Val(mLineWidth->text());
    shape.CornerWidth = fw::Val(mCornerWidth->text());
    shape.CornerHeight = fw::Val(mCornerHeight->text());
    mShapeSample->oSample = shape;
    // Asks for a repaint, which Qt carries out later from the event loop, so several calls in a
    // row need not each paint.
    mShapeSample->update();
}

// Answers true for a key to be swallowed: "5" and "." give false and reach the field, a letter
// gives true.
bool winStyleEditor::MeasureKeyDown(const QString& key) { return !kMeasureKeys.contains(key); }

// Returning true stops the key before the field sees it. Only key presses are filtered, so the
// texts LoadStyle sets go in unhindered, whatever characters they hold.
bool winStyleEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == mLineWidth || watched == mCornerWidth || watched == mCornerHeight)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab is consumed too: focus stays in the field until the pointer moves it.
        if (MeasureKeyDown(FwKey::Text(*key)))
            return true;
    }
    // Other events, and the keys let through, take the usual path.
    return QDialog::eventFilter(watched, event);
}

// Ends the modal run; SetEdit disables the button during an edit, so a click arrives here only
// outside one.
void winStyleEditor::btnDone_Action() { done(QDialog::Accepted); }
