/*
 * Lets the user choose which photos to resize and by how much, then turns the controls into the
 * shared settings and a UUID list for the progress dialog. Prepare loads the last confirmed choice
 * into the controls, and user actions arrive as text in UserActionDispatch, which refreshes the
 * controls, warns, confirms or cancels. On OK, SetResizeSettings first builds the list and stores
 * the settings only if that worked. The scale row texts serve both directions, being parsed on OK
 * and matched again when the choice is restored.
 */
#include "photos/resize/dlogResizeImages.h"

#include "common/modMessages.h"
#include "db/SQLiteDatabase.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using ResizeImages::eModifyImageType;

namespace {

// SetScalePopup looks a row up by its exact text, so a new row must be written as a plain number
// followed by a percent sign, without spaces or trailing zeros.
const QStringList kScaleRows{"90%", "80%", "75%", "70%", "60%", "50%", "40%", "30%", "25%", "20%", "10%"};

// Hands the widget back with its own type, so creating, naming, placing and storing it fit in one
// expression. The position is relative to the widget's parent, which for the controls inside a
// group box is that box.
template <typename W>
W* named(W* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

dlogResizeImages::dlogResizeImages(Context context, QWidget* parent) : QDialog(parent), mContext(std::move(context))
{
    setObjectName(QStringLiteral("dlogResizeImages"));
    setWindowTitle(QStringLiteral("Resize Images"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox, WindowFrame::Within::Parent);
    WindowFrame::Fixed(this, QSize(350, 438));

    named(new QLabel(QStringLiteral("Scale by :"), this), "lablScaleBy", 20, 20, 80, 20);
    mPopmScaleBy = named(new QComboBox(this), "popmScaleBy", 100, 18, 100, 24);
    mPopmScaleBy->addItems(kScaleRows);
    // Row 2 is 75%. It stays selected when nothing was saved yet or the saved factor matches no
    // row.
    mPopmScaleBy->setCurrentIndex(2);

    // The three radio buttons share this box as parent, which makes Qt keep them mutually
    // exclusive; moving one to another parent would break that.
    auto* choices = named(new QGroupBox(this), "grpbChoices", 20, 56, 310, 170);
    mRadoCurrentlyViewed = named(new QRadioButton(QStringLiteral("Resize Currently Viewed Image"), choices),
                                 "radoCurrentlyViewed", 14, 12, 280, 20);
    mRadoSelected = named(new QRadioButton(QStringLiteral("Resize Selected ---"), choices), "radoSelected", 14, 42, 280, 20);
    mCkbxSelectedChannels
        = named(new QCheckBox(QStringLiteral("Resize Channel Photos"), choices), "ckbxSelectedChannels", 40, 68, 250, 20);
    mRadoAll = named(new QRadioButton(QStringLiteral("Resize ALL ---"), choices), "radoAll", 14, 100, 280, 20);
    mCkbxAllChannels
        = named(new QCheckBox(QStringLiteral("Resize Channel Photos"), choices), "ckbxAllChannels", 40, 126, 250, 20);
    // With one button checked from the start, exclusivity guarantees that OK always finds a
    // choice. The channel boxes start disabled because they belong to the other two buttons.
    mRadoCurrentlyViewed->setChecked(true);
    mCkbxSelectedChannels->setEnabled(false);
    mCkbxAllChannels->setEnabled(false);

    mGrpbOptions = named(new QGroupBox(this), "grpbOptions", 20, 240, 310, 90);
    mCkbxDoNotResizeSmallerThan = named(new QCheckBox(QStringLiteral("Do not resize images smaller than..."), mGrpbOptions),
                                        "ckbxDoNotResizeSmallerThan", 14, 12, 280, 20);
    mLablWidth = named(new QLabel(QStringLiteral("Width :"), mGrpbOptions), "lablWidth", 14, 50, 50, 20);
    mTextWidth = named(new QLineEdit(QStringLiteral("800"), mGrpbOptions), "textWidth", 66, 48, 70, 24);
    mLablHeight = named(new QLabel(QStringLiteral("Height :"), mGrpbOptions), "lablHeight", 156, 50, 56, 20);
    mTextHeight = named(new QLineEdit(QStringLiteral("600"), mGrpbOptions), "textHeight", 214, 48, 70, 24);
    for (QWidget* w : {static_cast<QWidget*>(mLablWidth), static_cast<QWidget*>(mTextWidth), static_cast<QWidget*>(mLablHeight),
                       static_cast<QWidget*>(mTextHeight)})
        w->setEnabled(false);

    // The design has Cancel left of OK; the opening swaps them.
    mPushCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 150, 398, 80, 24);
    mPushOK = named(new QPushButton(QStringLiteral("OK"), this), "pushOK", 250, 398, 80, 24);
    modMessages::SwapButtonPositions(mPushOK, mPushCancel);

    // `clicked` only: restoring the saved choice from code must not warn.
    connect(mRadoCurrentlyViewed, &QRadioButton::clicked, this,
            [this] { UserActionDispatch(QStringLiteral("RadioButton Currently Viewed")); });
    connect(mRadoSelected, &QRadioButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("RadioButton Selected")); });
    connect(mRadoAll, &QRadioButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("RadioButton All")); });
    // Unlike the radio buttons, this uses toggled, so it also fires when Prepare sets the box.
    // That only refreshes the controls and shows no message.
    connect(mCkbxDoNotResizeSmallerThan, &QCheckBox::toggled, this,
            [this] { UserActionDispatch(QStringLiteral("CheckBox Only Resize Larger")); });
    connect(mPushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("OK")); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Cancel")); });
    DialogKeys::Set(this, mPushOK, mPushCancel);
}

// The image type is stored first because checking the minimum-size box below already triggers
// RefreshControls, which reads it. Controls that the saved choice does not cover keep the state
// they had.
void dlogResizeImages::Prepare(eModifyImageType imageType)
{
    mModifyImageType = imageType;
    if (ResizeImages::SettingsSaved()) {
        const ResizeImages::Settings& s = ResizeImages::CurrentSettings();
        if (s.ResizeCurrentlyViewed) {
            mRadoCurrentlyViewed->setChecked(true);
        } else if (s.ResizeSelected) {
            mRadoSelected->setChecked(true);
            // One saved flag serves two check boxes, so it goes to the box under the restored
            // radio button and the other is left alone.
            if (s.IncludeChannels)
                mCkbxSelectedChannels->setChecked(true);
        } else if (s.ResizeAll) {
            mRadoAll->setChecked(true);
            if (s.IncludeChannels)
                mCkbxAllChannels->setChecked(true);
        }
        // The saved sizes are shown only when the rule was on; otherwise the fields keep their
        // present text, 800 and 600 in a new dialog.
        if (s.DoNotResizeSmallerThan) {
            mCkbxDoNotResizeSmallerThan->setChecked(true);
            mTextWidth->setText(QString::number(s.MinimumWidth));
            mTextHeight->setText(QString::number(s.MinimumHeight));
        }
        SetScalePopup(s.ScaleFactor);
    }
    // Needed even after a full restore: setChecked on a radio button emits no clicked signal, so
    // the captions and the channel boxes would not follow the restored choice.
    RefreshControls();
}

bool dlogResizeImages::ShowDialog(eModifyImageType imageType)
{
    Prepare(imageType);
    exec();
    return mDialogConfirmed;
}

// Derives captions and enabled states from the image type and the checked buttons alone. It
// changes no check mark, so it can be called repeatedly, and a channel box keeps its mark while
// disabled.
void dlogResizeImages::RefreshControls()
{
    switch (mModifyImageType) {
    case eModifyImageType::PresetImages:
        mRadoSelected->setText(QStringLiteral("Resize selected presets"));
        mRadoAll->setText(QStringLiteral("Resize ALL preset images"));
        break;
    case eModifyImageType::CueImages:
        mRadoSelected->setText(QStringLiteral("Resize selected cues"));
        mRadoAll->setText(QStringLiteral("Resize ALL cue images"));
        break;
    case eModifyImageType::ReferenceImages:
        mRadoSelected->setText(QStringLiteral("Resize selected reference images"));
        mRadoAll->setText(QStringLiteral("Resize ALL reference images"));
        break;
    }
    // Channel entries exist only in the preset lists, so for other kinds both channel boxes stay
    // disabled whichever button is checked.
    const bool presets = mModifyImageType == eModifyImageType::PresetImages;
    mCkbxSelectedChannels->setEnabled(presets && mRadoSelected->isChecked());
    mCkbxAllChannels->setEnabled(presets && mRadoAll->isChecked());
    mGrpbOptions->setEnabled(true);
    const bool rule = mCkbxDoNotResizeSmallerThan->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(mLablWidth), static_cast<QWidget*>(mTextWidth), static_cast<QWidget*>(mLablHeight),
                       static_cast<QWidget*>(mTextHeight)})
        w->setEnabled(rule);
}

// Actions are matched by their exact text, so a string changed here must also change in the
// constructor's connections. An unknown text does nothing.
void dlogResizeImages::UserActionDispatch(const QString& action)
{
    if (action == QLatin1String("OK")) {
        if (SetResizeSettings()) {
            mDialogConfirmed = true;
            accept();
        }
    } else if (action == QLatin1String("Cancel")) {
        reject();
    } else if (action == QLatin1String("RadioButton Currently Viewed") || action == QLatin1String("RadioButton Selected")
               || action == QLatin1String("CheckBox Only Resize Larger")) {
        RefreshControls();
    } else if (action == QLatin1String("RadioButton All")) {
        RefreshControls();
        // The warning is for presets only, because their all-records pass writes straight to the
        // database, while selected presets and all cue runs go through commands.
        if (mModifyImageType == eModifyImageType::PresetImages && mRadoAll->isChecked())
            Prompts::instance().MsgBox(QStringLiteral("It will not be possible to undo a resize of all Preset photos. Ensure you "
                                                      "have a backup of the show document first."));
    }
}

// Works back from the factor to a row text: 0.75 becomes 75, then "75%", found at row 2.
// QString::number keeps six significant digits, which hides small floating-point errors from the
// multiplication. A factor without a row, such as 0.0, leaves the selection unchanged.
void dlogResizeImages::SetScalePopup(double factor)
{
    const QString text = QString::number(factor * 100.0) + QLatin1Char('%');
    const int row = kScaleRows.indexOf(text);
    if (row >= 0)
        mPopmScaleBy->setCurrentIndex(row);
}

bool dlogResizeImages::SetResizeSettings()
{
    // The list is built before anything is stored, so a failure leaves the
    // saved choice as it was.
    const bool presets = mModifyImageType == eModifyImageType::PresetImages;
    const bool cues = mModifyImageType == eModifyImageType::CueImages;
    // Takes the mark from the box under the checked radio button, so a mark left under the other
    // one has no effect. The currently viewed choice always gives false.
    const bool channels = mRadoSelected->isChecked() ? mCkbxSelectedChannels->isChecked()
                          : mRadoAll->isChecked()    ? mCkbxAllChannels->isChecked()
                                                     : false;
    QStringList list;
    QString error;
    bool ok = true;
    // The currently viewed photo needs neither a list nor a database, so that choice skips this
    // block and confirms with an empty list.
    if (mRadoSelected->isChecked() || mRadoAll->isChecked()) {
        if (!mContext.db) {
            ok = false;
            error = QStringLiteral("no show database is open");
        } else if (mRadoSelected->isChecked() && presets) {
            // A context without the selection callback counts as an empty selection, not as a
            // failure.
            ok = ResizeImages::PreparePresetUUIDList(
                *mContext.db, mContext.selectedPresets ? mContext.selectedPresets() : QStringList(), channels, list, error);
        } else if (mRadoSelected->isChecked() && cues) {
            // Selected cues are taken as the view gives them, without a query, so this branch
            // cannot fail.
            list = mContext.selectedCues ? mContext.selectedCues() : QStringList();
        } else if (presets) {
            ok = ResizeImages::PrepareAllPresetUUIDList(*mContext.db, channels, list, error);
        } else if (cues) {
            ok = ResizeImages::PrepareAllCueUUIDList(*mContext.db, list, error);
        }
    }
    // Both lists are emptied even when listing failed, so UUIDs from an earlier choice cannot
    // remain beside the new one.
    ResizeImages::ClearPresetLists();
    ResizeImages::ClearCueObjectList();
    if (!ok) {
        Prompts::instance().MsgBox(QStringLiteral("The photos to resize could not be listed: ") + error);
        return false;
    }

    ResizeImages::Settings& s = ResizeImages::CurrentSettings();
    s.ModifyImageType = mModifyImageType;
    // "75%" is read as 75 and stored as 0.75, the form SetScalePopup converts back.
    s.ScaleFactor = fw::Val(mPopmScaleBy->currentText()) / 100.0;
    s.DoNotResizeSmallerThan = mCkbxDoNotResizeSmallerThan->isChecked();
    // With the rule off, the stored minimum sizes keep their earlier values.
    if (s.DoNotResizeSmallerThan) {
        s.MinimumWidth = fw::ValInt(mTextWidth->text());
        s.MinimumHeight = fw::ValInt(mTextHeight->text());
    }
    s.ResizeCurrentlyViewed = mRadoCurrentlyViewed->isChecked();
    s.ResizeSelected = mRadoSelected->isChecked();
    s.ResizeAll = mRadoAll->isChecked();
    s.IncludeChannels = channels;
    (presets ? ResizeImages::PresetUUIDList() : ResizeImages::CueUUIDList()) = list;
    // Set last, once settings and list are complete; from here on Prepare restores this choice.
    ResizeImages::SetSettingsSaved();
    return true;
}
