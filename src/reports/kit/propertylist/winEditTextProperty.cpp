/*
 * Builds and runs the text editor dialog. The constructor lays out the editor, the buttons and the
 * hint line, Fill adapts them to one property, and EditText then runs the modal loop.
 * msReturnValue carries the result: Fill puts the incoming text there and only the OK handler
 * overwrites it, so every other way of closing leaves the original text as the answer.
 */
#include "reports/kit/propertylist/winEditTextProperty.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/dialogs/ScriptArea.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"

#include <QLabel>
#include <QResizeEvent>

#include <type_traits>

namespace {

constexpr int kWidth = 646;
constexpr int kHeight = 345;
// The gaps match the constructor's layout: at 646 by 345 with the editor at (20, 32), resizeEvent
// works out 646 - 20 - 20 = 606 and 345 - 52 - 32 = 261, the size set there.
constexpr int kEditRightGap = 20;
constexpr int kEditBottomGap = 52;

} // namespace

winEditTextProperty::winEditTextProperty(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("winEditTextProperty"));
    setWindowTitle(mStrings::Edit_Property());
    // A maximise button only: the dialog ends by its OK and Cancel buttons.
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(kWidth, kHeight));

    mEdit = new ScriptArea(this);
    mEdit->setObjectName(QStringLiteral("txtEdit"));
    mEdit->setGeometry(20, 32, 606, 261);
    mEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab types a tab character into the text instead of moving the focus to the buttons.
    mEdit->setTabChangesFocus(false);
    QPalette colours = mEdit->palette();
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Base, Qt::white);
    mEdit->setPalette(colours);
    mEdit->EditorType.clear();

    mButtons = new ccOKCancel(this);
    mButtons->setObjectName(QStringLiteral("ccOKCancelInstance"));
    mButtons->setGeometry(454, 305, 172, 27);
    connect(mButtons, &ccOKCancel::CancelClicked, this, [this] { ccOKCancelInstance_CancelClicked(); });
    connect(mButtons, &ccOKCancel::OKClicked, this, [this] { ccOKCancelInstance_OKClicked(); });
    mButtons->PlaceBottomRight(13);
    mButtons->OpenStep();

    mHint = new QLabel(mStrings::Right_Click_in_the_Edito(), this);
    mHint->setObjectName(QStringLiteral("lblScript"));
    mHint->setGeometry(20, 12, 606, 20);
    mHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mHint->setTextInteractionFlags(Qt::NoTextInteraction);

    setTabOrder(mEdit, mButtons);
}

void winEditTextProperty::Fill(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const PAF_PrintKit::BandList& bands,
                               const QString& text, const QString& propertyName)
{
    // Must be set before the window is shown, since closing without OK returns it unchanged.
    msReturnValue = text;
    mEdit->setPlainText(msReturnValue);
    const bool script = fw::TextEquals(propertyName, QStringLiteral("Script"));
    if (!script && mHint) {
        // Deleting a child widget also takes it out of its parent, so the dialog does not delete
        // it again. The null pointer keeps a second Fill from repeating this step.
        delete mHint;
        mHint = nullptr;
        // The editor takes over the hint's strip; its bottom stays.
        mEdit->setGeometry(mEdit->x(), 12, mEdit->width(), mEdit->height() + 20);
    }
    mEdit->oDBWrapper = dataSource;
    mEdit->aroBand = bands;
    // For any other property EditorType stays as the constructor left it, empty.
    if (script)
        mEdit->EditorType = propertyName;
    else if (fw::TextEquals(propertyName, QStringLiteral("FieldName")))
        // Without a data source there is no SQL kind to offer: a plain editor.
        mEdit->EditorType = dataSource ? dataSource->Type : QString();
    // The label may carry a mnemonic ampersand, which a window title would show as a plain
    // character.
    QString edit = mStrings::Edit();
    if (const qsizetype amp = edit.indexOf(QLatin1Char('&')); amp >= 0)
        edit.remove(amp, 1);
    setWindowTitle(edit + QLatin1Char(' ') + propertyName + QLatin1Char(' ') + mDesignerStrings::Prop());
}

QString winEditTextProperty::EditText(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                                      const PAF_PrintKit::BandList& bands, const QString& text, const QString& propertyName)
{
    Fill(dataSource, bands, text, propertyName);
    exec();
    return msReturnValue;
}

void winEditTextProperty::ccOKCancelInstance_OKClicked()
{
    // The text is stored before accept() ends the modal loop, because EditText reads msReturnValue
    // right after exec().
    msReturnValue = mEdit->toPlainText();
    accept();
}

void winEditTextProperty::ccOKCancelInstance_CancelClicked() { reject(); }

void winEditTextProperty::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The editor grows with the window; the hint line keeps its width.
    if (mEdit)
        mEdit->resize(std::max(0, width() - kEditRightGap - mEdit->x()), std::max(0, height() - kEditBottomGap - mEdit->y()));
}
