#include "common/preferences/windPreferences.h"

#include "common/controls/PopupItems.h"
#include "common/text/modDMXAddress.h"

#include "common/modAppGlobals.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <map>

namespace {

constexpr int64_t kExampleAddress = 27;
constexpr int64_t kExampleUniverse = 3;

void setFieldColour(QLineEdit* field, const QColor& colour)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, colour);
    field->setPalette(p);
}

QColor fieldColour(const QLineEdit* field) { return field->palette().color(QPalette::Base); }

} // namespace

windPreferences::windPreferences(QWidget* parent) : QDialog(parent)
{
    Layout();
    CreateControls();
}

void windPreferences::Layout()
{
    setWindowTitle(QStringLiteral("Preferences"));
    // Shown modally within the show's main window.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox,
                       WindowFrame::Within::Parent);
    WindowFrame::Fixed(this, QSize(724, 441));
}

template <class T>
T* windPreferences::add(T* widget, const char* name, int left, int top, int width, int height, int tab)
{
    widget->setObjectName(QString::fromLatin1(name));
    mDesign.append(Design{widget, QRect(left, top, width, height), tab});
    return widget;
}

void windPreferences::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    applyTabOrder();
    ApplyDesignGeometry();
}

void windPreferences::_CreateControls0()
{
    TabPanel1 = add(new QTabWidget(this), "TabPanel1", 20, 14, 684, 375, 0);
    const char* pages[] = {"Setup", "Console", "Preset Documentation"};
    for (int i = 0; i < 3; ++i) {
        mPage[i] = new QWidget;
        TabPanel1->addTab(mPage[i], QString::fromLatin1(pages[i]));
    }
    TabPanel1->setCurrentIndex(0);
    QWidget* setup = mPage[0];
    QWidget* console = mPage[1];

    GroupBox1 = add(new QGroupBox(QStringLiteral("Units"), setup), "GroupBox1", 35, 50, 229, 57, 0);
    radoUnitsMeters = add(new QRadioButton(QStringLiteral("Metric"), GroupBox1), "radoUnitsMeters", 49, 77, 100, 20, 0);
    radoUnitsMeters->setChecked(true);
    radoUnitsFeet = add(new QRadioButton(QStringLiteral("Imperial"), GroupBox1), "radoUnitsFeet", 161, 77, 77, 20, 1);

    GroupBox3 = add(new QGroupBox(QStringLiteral("DMX Format"), setup), "GroupBox3", 475, 50, 204, 247, 3);
    radoUniverseLetter = add(new QRadioButton(QStringLiteral("Letter"), GroupBox3), "radoUniverseLetter", 490, 77, 86, 20, 0);
    radoUniverseLetter->setChecked(true);
    connect(radoUniverseLetter, &QRadioButton::toggled, this, [this] { radoUniverseLetter_Action(radoUniverseLetter); });
    radoUniverseNumber = add(new QRadioButton(QStringLiteral("Number"), GroupBox3), "radoUniverseNumber", 490, 109, 159, 20, 1);
    connect(radoUniverseNumber, &QRadioButton::toggled, this, [this] { radoUniverseNumber_Action(radoUniverseNumber); });
    radoUniverseAbsolute
        = add(new QRadioButton(QStringLiteral("Absolute"), GroupBox3), "radoUniverseAbsolute", 490, 141, 159, 20, 3);
    connect(radoUniverseAbsolute, &QRadioButton::toggled, this, [this] { radoUniverseAbsolute_Action(radoUniverseAbsolute); });
    textUniverseSeparatorTitle
        = add(new QLabel(QStringLiteral("Separator :"), GroupBox3), "textUniverseSeparatorTitle", 490, 173, 74, 20, 4);
    editUniverseSeparator = add(new QLineEdit(GroupBox3), "editUniverseSeparator", 570, 171, 57, 22, 5);
    connect(editUniverseSeparator, &QLineEdit::textChanged, this,
            [this] { editUniverseSeparator_TextChange(editUniverseSeparator); });
    chbxDMXFormat3Digit
        = add(new QCheckBox(QStringLiteral("3 Digit address"), GroupBox3), "chbxDMXFormat3Digit", 490, 205, 159, 20, 8);
    connect(chbxDMXFormat3Digit, &QCheckBox::toggled, this, [this] { chbxDMXFormat3Digit_Action(chbxDMXFormat3Digit); });
    textUniverseExampleText = add(new QLabel(QStringLiteral("?"), GroupBox3), "textUniverseExampleText", 564, 266, 62, 20, 9);
    textUniverseExampleTitle
        = add(new QLabel(QStringLiteral("Example :"), GroupBox3), "textUniverseExampleTitle", 490, 266, 62, 20, 10);
    for (QLabel* l : {textUniverseExampleText, textUniverseExampleTitle}) {
        QFont f = l->font();
        f.setItalic(true);
        l->setFont(f);
    }
    chbxDMXFormatStartAtZero = add(new QCheckBox(QStringLiteral("Universe number from 0"), GroupBox3), "chbxDMXFormatStartAtZero",
                                   490, 237, 175, 20, 11);
    connect(chbxDMXFormatStartAtZero, &QCheckBox::toggled, this,
            [this] { chbxDMXFormatStartAtZero_Action(chbxDMXFormatStartAtZero); });

    GroupBox4 = add(new QGroupBox(QStringLiteral("Image Import Size"), setup), "GroupBox4", 276, 50, 187, 248, 4);
    radoImageSourceResolution
        = add(new QRadioButton(QStringLiteral("Source Resolution"), GroupBox4), "radoImageSourceResolution", 294, 77, 146, 20, 0);
    radoImageHighResolution
        = add(new QRadioButton(QStringLiteral("High Resolution"), GroupBox4), "radoImageHighResolution", 294, 107, 146, 20, 1);
    radoImageMediumResolution = add(new QRadioButton(QStringLiteral("Medium Resolution"), GroupBox4), "radoImageMediumResolution",
                                    294, 137, 146, 20, 2);
    radoImageMediumResolution->setChecked(true);
    radoImageLowResolution
        = add(new QRadioButton(QStringLiteral("Low Resolution"), GroupBox4), "radoImageLowResolution", 294, 167, 146, 20, 3);

    GroupBox6 = add(new QGroupBox(QStringLiteral("Rig Check"), console), "GroupBox6", 36, 90, 359, 141, 1);
    ckbxIgnoreRigCheck = add(new QCheckBox(QStringLiteral("Ignore Rig Check in Preset checking."), GroupBox6),
                             "ckbxIgnoreRigCheck", 48, 112, 336, 20, 1);
    Label2 = add(new QLabel(QStringLiteral("Rig Check sequence/cue list and cue ranges are specified in the Manage "
                                           "Console Data menu."),
                            GroupBox6),
                 "Label2", 48, 144, 336, 74, 2);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);

    GroupBox7 = add(new QGroupBox(QStringLiteral("User Column Headings"), setup), "GroupBox7", 35, 119, 229, 253, 5);
    QLabel** labels[] = {&lablUserColHeading1, &lablUserColHeading2, &lablUserColHeading3,
                         &lablUserColHeading4, &lablUserColHeading5, &lablUserColHeading6};
    QLineEdit** fields[] = {&textUserColHeading1, &textUserColHeading2, &textUserColHeading3,
                            &textUserColHeading4, &textUserColHeading5, &textUserColHeading6};
    for (int i = 0; i < 6; ++i) {
        const int top = 152 + 34 * i;
        const QByteArray labelName = "lablUserColHeading" + QByteArray::number(i + 1);
        const QByteArray fieldName = "textUserColHeading" + QByteArray::number(i + 1);
        *labels[i]
            = add(new QLabel(QStringLiteral("User %1 :").arg(i + 1), GroupBox7), labelName.constData(), 42, top, 55, 20, 2 * i);
        (*labels[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i < 3) // the first creation step ends with the fourth heading label
            *fields[i] = add(new QLineEdit(GroupBox7), fieldName.constData(), 109, top - 1, 144, 22, 2 * i + 1);
        else if (i == 3)
            break;
    }
}

void windPreferences::_CreateControls1()
{
    QWidget* console = mPage[1];
    QWidget* presetDoc = mPage[2];
    QLabel** labels[] = {&lablUserColHeading4, &lablUserColHeading5, &lablUserColHeading6};
    QLineEdit** fields[] = {&textUserColHeading4, &textUserColHeading5, &textUserColHeading6};
    for (int i = 3; i < 6; ++i) {
        const int top = 152 + 34 * i;
        const QByteArray labelName = "lablUserColHeading" + QByteArray::number(i + 1);
        const QByteArray fieldName = "textUserColHeading" + QByteArray::number(i + 1);
        if (i > 3) {
            *labels[i - 3] = add(new QLabel(QStringLiteral("User %1 :").arg(i + 1), GroupBox7), labelName.constData(), 42, top,
                                 55, 20, 2 * i);
            (*labels[i - 3])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        *fields[i - 3] = add(new QLineEdit(GroupBox7), fieldName.constData(), 109, top - 1, 144, 22, 2 * i + 1);
    }

    gboxMainCueList = add(new QGroupBox(QStringLiteral("Main Show Cue List"), console), "gboxMainCueList", 36, 240, 359, 138, 2);
    textMainSequence = add(new QLabel(QStringLiteral("Sequence :"), gboxMainCueList), "textMainSequence", 48, 270, 73, 20, 0);
    popmMainSequence = add(new QComboBox(gboxMainCueList), "popmMainSequence", 125, 269, 203, 20, 1);
    Label1 = add(new QLabel(QStringLiteral("The selected sequence should be the main sequence/cue list used to run "
                                           "the show. It will be used in the Preset Documentation view to look up "
                                           "the Set for a specified Cue."),
                            gboxMainCueList),
                 "Label1", 48, 301, 336, 66, 2);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);

    gboxPriority = add(new QGroupBox(QStringLiteral("Priority Labels"), presetDoc), "gboxPriority", 40, 51, 314, 250, 0);
    // Created in the order level 5, 4, 3, 2, 1, 6; shown from level 6 at the top down to level 1.
    struct Row {
        int level;
        QLabel** label;
        QLineEdit** field;
        int top;
        int labelTab;
        int fieldTab;
    };
    const Row rows[] = {{5, &lablPri_5, &textPri_5, 120, 13, 1}, {4, &lablPri_4, &textPri_4, 153, 14, 2},
                        {3, &lablPri_3, &textPri_3, 186, 15, 3}, {2, &lablPri_2, &textPri_2, 219, 16, 4},
                        {1, &lablPri_1, &textPri_1, 252, 17, 5}, {6, &lablPri_6, &textPri_6, 87, 12, 0}};
    for (const Row& r : rows) {
        const QByteArray labelName = "lablPri_" + QByteArray::number(r.level);
        const QByteArray fieldName = "textPri_" + QByteArray::number(r.level);
        *r.label = add(new QLabel(QStringLiteral("Level %1").arg(r.level), gboxPriority), labelName.constData(), 53, r.top + 1,
                       49, 20, r.labelTab);
        *r.field = add(new QLineEdit(gboxPriority), fieldName.constData(), 114, r.top, 100, 22, r.fieldTab);
        (*r.field)->installEventFilter(this);
    }
    lablPri_High = add(new QLabel(QStringLiteral("(High)"), gboxPriority), "lablPri_High", 298, 88, 43, 20, 18);
    lablPri_Low = add(new QLabel(QStringLiteral("(Low)"), gboxPriority), "lablPri_Low", 298, 253, 43, 20, 19);

    struct Button {
        int level;
        QPushButton** button;
        int top;
        int tab;
        void (windPreferences::*handler)();
    };
    const Button buttons[] = {{6, &bevlSetColour6, 87, 6, &windPreferences::bevlSetColour6_Action},
                              {5, &bevlSetColour5, 120, 7, &windPreferences::bevlSetColour5_Action},
                              {4, &bevlSetColour4, 153, 8, &windPreferences::bevlSetColour4_Action},
                              {3, &bevlSetColour3, 186, 9, &windPreferences::bevlSetColour3_Action},
                              {2, &bevlSetColour2, 219, 10, &windPreferences::bevlSetColour2_Action},
                              {1, &bevlSetColour1, 252, 11, &windPreferences::bevlSetColour1_Action}};
    for (const Button& b : buttons) {
        const QByteArray name = "bevlSetColour" + QByteArray::number(b.level);
        *b.button = add(new QPushButton(QStringLiteral("Colour"), gboxPriority), name.constData(), 226, b.top, 60, 22, b.tab);
        connect(*b.button, &QPushButton::clicked, this, b.handler);
    }
}

void windPreferences::_CreateControls2()
{
    QWidget* console = mPage[1];
    QWidget* presetDoc = mPage[2];
    grpbIntensity = add(new QGroupBox(QStringLiteral("Data"), console), "grpbIntensity", 407, 90, 277, 141, 3);
    lablLowestOnIntensity
        = add(new QLabel(QStringLiteral("Lowest On Intensity :"), grpbIntensity), "lablLowestOnIntensity", 427, 126, 130, 20, 0);
    textLowestOnIntensity = add(new QLineEdit(grpbIntensity), "textLowestOnIntensity", 569, 125, 50, 22, 1);
    lablLowestOnPercent = add(new QLabel(QStringLiteral("%"), grpbIntensity), "lablLowestOnPercent", 631, 126, 20, 20, 2);
    chbxConsoleRoundIntensityValues = add(new QCheckBox(QStringLiteral("Round Intensity Values"), grpbIntensity),
                                          "chbxConsoleRoundIntensityValues", 427, 205, 182, 20, 3);
    chbxConsoleRoundIntensityValues->setToolTip(QStringLiteral("Rounds intensity values to the nearest whole number."));
    lablLowestOnExplanation
        = add(new QLabel(QStringLiteral("Values below the lowest intensity value will be considered off."), grpbIntensity),
              "lablLowestOnExplanation", 427, 158, 237, 35, 4);
    lablLowestOnExplanation->setWordWrap(true);

    lablDefaultPriority
        = add(new QLabel(QStringLiteral("Default Priority"), presetDoc), "lablDefaultPriority", 40, 346, 100, 20, 1);
    popmDefaultPriority = add(new QComboBox(presetDoc), "popmDefaultPriority", 152, 345, 134, 20, 2);
    ckbxReversePriority = add(new QCheckBox(QStringLiteral("Reverse Priority (1 is High)"), presetDoc), "ckbxReversePriority", 40,
                              313, 314, 20, 3);
    ckbxReversePriority->setEnabled(false);
    connect(ckbxReversePriority, &QCheckBox::toggled, this, [this] { ckbxReversePriority_Action(ckbxReversePriority); });

    pushOK = add(new QPushButton(QStringLiteral("OK"), this), "pushOK", 624, 401, 80, 20, 1);
    connect(pushOK, &QPushButton::clicked, this, &windPreferences::pushOK_Action);
    pushCancel = add(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 532, 401, 80, 20, 2);
    connect(pushCancel, &QPushButton::clicked, this, &windPreferences::pushCancel_Action);
    DialogKeys::Set(this, pushOK, pushCancel);

    ColorPicker = new QColorDialog(this);
    ColorPicker->setObjectName(QStringLiteral("ColorPicker"));
    ColorPicker->setOptions(QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog);
    connect(ColorPicker, &QColorDialog::colorSelected, this, &windPreferences::ColorPicker_ColorSelected);
}

void windPreferences::applyTabOrder()
{
    std::map<QWidget*, QList<Design>> byParent;
    for (const Design& d : mDesign)
        if (d.widget->focusPolicy() != Qt::NoFocus)
            byParent[d.widget->parentWidget()].append(d);
    for (auto& [parent, list] : byParent) {
        std::stable_sort(list.begin(), list.end(), [](const Design& a, const Design& b) { return a.tab < b.tab; });
        for (qsizetype i = 1; i < list.size(); ++i)
            setTabOrder(list[i - 1].widget, list[i].widget);
    }
}

void windPreferences::ApplyDesignGeometry()
{
    for (const Design& d : mDesign) {
        QWidget* parent = d.widget->parentWidget();
        const QPoint origin = parent == this ? QPoint(0, 0) : parent->mapTo(this, QPoint(0, 0));
        d.widget->setGeometry(d.rect.translated(-origin));
    }
}

void windPreferences::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tab panel places its pages only once it is shown.
    ApplyDesignGeometry();
}

void windPreferences::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

bool windPreferences::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* f : {textPri_1, textPri_2, textPri_3, textPri_4, textPri_5, textPri_6})
            if (watched == f)
                textPri_LostFocus(f);
    }
    return QDialog::eventFilter(watched, event);
}

QLineEdit* windPreferences::priorityField(int64_t level) const
{
    switch (level) {
    case 1: return textPri_1;
    case 2: return textPri_2;
    case 3: return textPri_3;
    case 4: return textPri_4;
    case 5: return textPri_5;
    case 6: return textPri_6;
    default: return nullptr;
    }
}

QLineEdit* windPreferences::userColumnField(int index) const
{
    QLineEdit* const fields[] = {textUserColHeading1, textUserColHeading2, textUserColHeading3,
                                 textUserColHeading4, textUserColHeading5, textUserColHeading6};
    return index >= 0 && index < 6 ? fields[index] : nullptr;
}

void windPreferences::swapButtonPlaces()
{
    for (Design& d : mDesign) {
        if (d.widget == pushOK)
            d.rect.moveLeft(532);
        else if (d.widget == pushCancel)
            d.rect.moveLeft(624);
    }
    ApplyDesignGeometry();
}

void windPreferences::ShowDocumentPreferencesDialog(QWidget* parent, const DocumentPreferencesValues* preferences,
                                                    const QStringList& consoleSequences)
{
    if (!preferences)
        return;
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    swapButtonPlaces();
    SetConsoleSequences(consoleSequences);
    SetControlValues(*preferences);
    exec();
}

void windPreferences::SetControlValues(const DocumentPreferencesValues& p)
{
    mFilledValues = p;
    if (p.UniverseFormat == 2)
        radoUniverseNumber->setChecked(true);
    else if (p.UniverseFormat == 3)
        radoUniverseAbsolute->setChecked(true);
    else
        radoUniverseLetter->setChecked(true);
    editUniverseSeparator->setText(p.UniverseSeparator);
    chbxDMXFormat3Digit->setChecked(p.DMXFormat3Digit);
    chbxDMXFormatStartAtZero->setChecked(p.UniverseStartAtZero);
    (p.UnitsAreMeters ? radoUnitsMeters : radoUnitsFeet)->setChecked(true);
    switch (p.ImageResolution) {
    case 1: radoImageSourceResolution->setChecked(true); break;
    case 2: radoImageHighResolution->setChecked(true); break;
    case 3: radoImageMediumResolution->setChecked(true); break;
    case 4: radoImageLowResolution->setChecked(true); break;
    default: break;
    }
    chbxConsoleRoundIntensityValues->setChecked(p.RoundIntensityValues);
    ckbxIgnoreRigCheck->setChecked(p.RigCheckIgnore);

    popmMainSequence->clear();
    popmMainSequence->addItem(QStringLiteral("None"));
    popmMainSequence->addItems(mConsoleSequences);
    popmMainSequence->setCurrentIndex(PopupItems::GetPopupItem(popmMainSequence, p.MainShowSequence));

    textLowestOnIntensity->setText(fw::Str(p.Console_LowestOnIntensityValue));
    for (int i = 0; i < 6; ++i)
        userColumnField(i)->setText(p.UserColumnName[size_t(i)]);
    for (int level = 1; level <= 6; ++level)
        priorityField(level)->setText(p.PresetDoc_PriorityName[size_t(level - 1)]);
    BuildDefaultPriorityPopup(p.PresetDoc_PriorityDefault);
    for (int level = 1; level <= 6; ++level)
        setFieldColour(priorityField(level), p.PresetDoc_PriorityColour[size_t(level - 1)]);
    ckbxReversePriority->setChecked(p.PresetDoc_PriorityReverse);

    // Qt raises no change event for a value a control already has, so the
    // derived displays are brought up to date once here as well. Only the
    // displays: the format's handler would clear the "from 0" box filled from
    // the stored value above, and OK would then store the cleared one.
    const int64_t format = radoUniverseNumber->isChecked() ? 2 : radoUniverseAbsolute->isChecked() ? 3 : 1;
    chbxDMXFormatStartAtZero->setEnabled(format == 2);
    refreshExample(format);
    ckbxReversePriority_Action(ckbxReversePriority);
}

DocumentPreferencesValues windPreferences::ControlValues(const DocumentPreferencesValues& base) const
{
    DocumentPreferencesValues p = base;
    if (radoUniverseLetter->isChecked())
        p.UniverseFormat = 1;
    else if (radoUniverseNumber->isChecked())
        p.UniverseFormat = 2;
    else if (radoUniverseAbsolute->isChecked())
        p.UniverseFormat = 3;
    p.UniverseSeparator = editUniverseSeparator->text();
    p.DMXFormat3Digit = chbxDMXFormat3Digit->isChecked();
    p.UniverseStartAtZero = chbxDMXFormatStartAtZero->isChecked();
    p.UnitsAreMeters = radoUnitsMeters->isChecked();
    if (radoImageSourceResolution->isChecked())
        p.ImageResolution = 1;
    else if (radoImageHighResolution->isChecked())
        p.ImageResolution = 2;
    else if (radoImageMediumResolution->isChecked())
        p.ImageResolution = 3;
    else if (radoImageLowResolution->isChecked())
        p.ImageResolution = 4;
    p.RoundIntensityValues = chbxConsoleRoundIntensityValues->isChecked();
    p.RigCheckIgnore = ckbxIgnoreRigCheck->isChecked();
    const QString sequence = popmMainSequence->currentIndex() < 0 ? QString() : popmMainSequence->currentText();
    p.MainShowSequence = fw::TextEquals(sequence, QStringLiteral("None")) ? QString() : sequence;
    p.Console_LowestOnIntensityValue = fw::Val(textLowestOnIntensity->text());
    for (int i = 0; i < 6; ++i)
        p.UserColumnName[size_t(i)] = userColumnField(i)->text();
    for (int level = 1; level <= 6; ++level)
        p.PresetDoc_PriorityName[size_t(level - 1)] = priorityField(level)->text();
    p.PresetDoc_PriorityDefault = popmDefaultPriority->currentIndex() + 1;
    for (int level = 1; level <= 6; ++level)
        p.PresetDoc_PriorityColour[size_t(level - 1)] = fieldColour(priorityField(level));
    p.PresetDoc_PriorityReverse = ckbxReversePriority->isChecked();
    return p;
}

void windPreferences::UserActionDispatch(const QString& action)
{
    if (fw::TextEquals(action, QStringLiteral("PresetDoc Priority Name Lost Focus"))) {
        BuildDefaultPriorityPopup(popmDefaultPriority->currentIndex() + 1);
    } else if (fw::TextEquals(action, QStringLiteral("User Cancelled"))) {
        QDialog::reject();
    } else if (fw::TextEquals(action, QStringLiteral("User Committed"))) {
        if (Action_SavePreferences())
            QDialog::accept();
    } else {
        for (int level = 1; level <= 6; ++level)
            if (fw::TextEquals(action, QStringLiteral("Set Priority Colour %1").arg(level)))
                SetPriorityColour(level);
    }
}

bool windPreferences::Action_SavePreferences()
{
    const DocumentPreferencesValues values = ControlValues(mFilledValues);
    if (!mSaveHook) {
        modAppGlobals::WriteDebugLog(QStringLiteral("windPreferences.Action_SavePreferences - no save handler"), true);
        return true;
    }
    return mSaveHook(values);
}

void windPreferences::BuildDefaultPriorityPopup(int64_t level)
{
    popmDefaultPriority->clear();
    for (int l = 1; l <= 6; ++l)
        popmDefaultPriority->addItem(priorityField(l)->text());
    popmDefaultPriority->setCurrentIndex(level >= 1 && level <= 6 ? int(level - 1) : -1);
}

void windPreferences::SetPriorityColour(int64_t level)
{
    QLineEdit* field = priorityField(level);
    const QColor initial = field ? fieldColour(field) : QColor(0, 0, 0);
    mPriorityColorToChange = level;
    ColorPicker->setWindowTitle(QStringLiteral("Choose Priority Colour"));
    ColorPicker->setCurrentColor(initial);
    ColorPicker->open();
}

QString windPreferences::FormatExampleAddress(int64_t address, int64_t universe, const QString& separator, int64_t universeFormat,
                                              bool threeDigit, bool startAtZero)
{
    return modDMXAddress::FormatDMXAddress(address, universe, separator, universeFormat, threeDigit, startAtZero);
}

void windPreferences::refreshExample(int64_t universeFormat)
{
    textUniverseExampleText->setText(FormatExampleAddress(kExampleAddress, kExampleUniverse, editUniverseSeparator->text(),
                                                          universeFormat, chbxDMXFormat3Digit->isChecked(),
                                                          chbxDMXFormatStartAtZero->isChecked()));
}

void windPreferences::radoUniverseLetter_Action(QRadioButton* sender)
{
    if (sender->isChecked()) {
        chbxDMXFormatStartAtZero->setChecked(false);
        chbxDMXFormatStartAtZero->setEnabled(false);
    } else {
        chbxDMXFormatStartAtZero->setEnabled(true);
    }
    refreshExample(1);
}

void windPreferences::radoUniverseNumber_Action(QRadioButton* sender)
{
    chbxDMXFormatStartAtZero->setEnabled(sender->isChecked());
    refreshExample(2);
}

void windPreferences::radoUniverseAbsolute_Action(QRadioButton* sender)
{
    if (sender->isChecked()) {
        chbxDMXFormatStartAtZero->setChecked(false);
        chbxDMXFormatStartAtZero->setEnabled(false);
    } else {
        chbxDMXFormatStartAtZero->setEnabled(true);
    }
    editUniverseSeparator_TextChange(sender);
}

void windPreferences::editUniverseSeparator_TextChange(QWidget*)
{
    if (radoUniverseLetter->isChecked())
        refreshExample(1);
    else if (radoUniverseNumber->isChecked())
        refreshExample(2);
    else if (radoUniverseAbsolute->isChecked())
        refreshExample(3);
}

void windPreferences::textPri_LostFocus(QLineEdit*) { UserActionDispatch(QStringLiteral("PresetDoc Priority Name Lost Focus")); }

void windPreferences::ckbxReversePriority_Action(QCheckBox* sender)
{
    const bool reversed = sender->isChecked();
    lablPri_High->setText(reversed ? QStringLiteral("(Low)") : QStringLiteral("(High)"));
    lablPri_Low->setText(reversed ? QStringLiteral("(High)") : QStringLiteral("(Low)"));
}

void windPreferences::pushOK_Action()
{
    // An entry point from the event loop: a failure of the save goes on, as
    // raised, to the program's unhandled-failure handling. Closing follows the
    // save, so the dialog stays open with the user's edits.
    EventGuard::Run(QStringLiteral("windPreferences.pushOK_Action"),
                    [this] { UserActionDispatch(QStringLiteral("User Committed")); });
}

void windPreferences::pushCancel_Action() { UserActionDispatch(QStringLiteral("User Cancelled")); }

void windPreferences::reject() { pushCancel_Action(); }

void windPreferences::ColorPicker_ColorSelected(const QColor& colour)
{
    if (QLineEdit* field = priorityField(mPriorityColorToChange))
        setFieldColour(field, colour);
}

void windPreferences::Event_Activate()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}
