#include "profiles/editor/windProfileParameters.h"

#include "common/listsheet/ListBoxAltRows.h"
#include "common/modMessages.h"
#include "db/ProfileDBTools.h"
#include "platform/runtime/EventGuard.h"
#include "platform/prompts/Prompts.h"
#include "records/profiles/CFixtureProfile.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <class T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QString field(const char* stem, int64_t k) { return QString::fromLatin1(stem) + QString::number(k); }

const QString kTab = QString(QChar(9));
const QString kReturn = QString(QChar(13));
const QString kSeparator = QStringLiteral(";");

} // namespace

windProfileParameters::windProfileParameters(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("windProfileParameters"));
    setWindowTitle(QStringLiteral("DMX Mode Parameters"));
    // A sheet of the profile editor; only its height can change.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(320, 493), QSize(320, 300), QSize(320, 32000));

    GroupBox1 = place(new QGroupBox(this), "GroupBox1", 20, 14, 280, 37);
    StaticText2 = place(new QLabel(QStringLiteral("Mode :"), GroupBox1), "StaticText2", 48 - 20, 23 - 14, 49, 20);
    popmMode = place(new QComboBox(GroupBox1), "popmMode", 100 - 20, 22 - 14, 172, 20);
    listParameters = place(new ListBoxAltRows(this), "listParameters", 20, 63, 280, 329);
    listParameters->HasHeading(true);
    listParameters->ColumnCount(2);
    listParameters->ColumnWidths(QStringLiteral("60,*"));
    listParameters->ColumnsResizable(false);
    listParameters->GridLinesVertical(FwListBox::GridThinDotted);
    listParameters->HasHorizontalScrollbar(false);
    listParameters->AlternatingRowColors = true;
    listParameters->UseSystemColors = true;
    listParameters->EvenRowBackColor = QColor(255, 255, 255);
    listParameters->OddRowBackColor = QColor(235, 235, 245);
    GroupBox2 = place(new QGroupBox(this), "GroupBox2", 20, 404, 280, 37);
    bevlCopyMode = place(new QPushButton(QStringLiteral("Copy from"), GroupBox2), "bevlCopyMode", 43 - 20, 412 - 404, 60, 20);
    // The layout's 10-point caption does not fit the button at the program's font: it keeps that font.
    bevlCopyMode->setToolTip(QStringLiteral("Push to copy selected mode from pop up menu."));
    popmCopyMode = place(new QComboBox(GroupBox2), "popmCopyMode", 114 - 20, 412 - 404, 160, 20);
    popmCopyMode->setToolTip(QStringLiteral("Select mode to copy parameter text from. Then push the 'Copy from' button."));
    pushDone = place(new QPushButton(QStringLiteral("Done"), this), "pushDone", 220, 453, 80, 20);
    pushCancel = place(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 128, 453, 80, 20);

    auto send = [this](const char* action) {
        const QString text = QString::fromLatin1(action);
        return
            [this, text] { EventGuard::Run(QStringLiteral("windProfileParameters.") + text, [&] { UserActionDispatch(text); }); };
    };
    connect(pushDone, &QPushButton::clicked, this, send("User Clicked OK"));
    connect(pushCancel, &QPushButton::clicked, this, send("User Clicked Cancel"));
    connect(bevlCopyMode, &QPushButton::clicked, this, send("Copy Mode"));
    connect(popmMode, &QComboBox::currentIndexChanged, this, [this, change = send("Change Mode")] {
        if (!mBuildingMenus)
            change();
    });
    listParameters->CellClick = [this](ListBoxAltRows* list, int64_t row, int64_t column, int64_t, int64_t) {
        if (column > 0) {
            list->CellType(row, column, FwListBox::TypeEditable);
            EditNameCell(row, column);
        }
        return false;
    };
    // Channels stay in channel order: a heading click never sorts.
    listParameters->SortColumn = [](ListBoxAltRows*, int64_t) { return true; };
    listParameters->CellKeyDown = [this](ListBoxAltRows*, int64_t row, int64_t column, const QString& key) {
        return listParameters_CellKeyDown(row, column, key);
    };
    // Done is not the default button, so Return never presses it; Escape presses Cancel.
    DialogKeys::Set(this, nullptr, pushCancel);
    Event_Open();
}

void windProfileParameters::Event_Open()
{
    modMessages::SwapButtonPositions(pushDone, pushCancel);
    listParameters->Heading(0, QStringLiteral("Channel"));
    listParameters->Heading(1, QStringLiteral("Name"));
}

bool windProfileParameters::listParameters_CellKeyDown(int64_t row, int64_t column, const QString& key)
{
    listboxChanged = true;
    if (key == kTab || key == kReturn) {
        const int64_t next = row < listParameters->LastIndex() ? row + 1 : 0;
        EditNameCell(next, column);
        return true;
    }
    // ";" separates the packed names, so it is never typed into one.
    return key == kSeparator;
}

void windProfileParameters::EditNameCell(int64_t row, int64_t column)
{
    listParameters->EditCell(row, column);
    if (QLineEdit* editor = listParameters->ActiveCell()) {
        editor->selectAll();
        // A middle-click paste or a text drop changes the name without a key.
        connect(editor, &QLineEdit::textEdited, this, [this] { listboxChanged = true; });
    }
}

QStringList& windProfileParameters::workingList(int64_t k)
{
    if (k < 1 || k > kModes) {
        mScratch.clear();
        return mScratch;
    }
    return mParameterList[size_t(k - 1)];
}

QStringList windProfileParameters::ParameterList(int k) const
{
    return k >= 1 && k <= kModes ? mParameterList[size_t(k - 1)] : QStringList();
}

void windProfileParameters::ShowModeEntry(int64_t mode, CFixtureProfile& profile)
{
    mFixtureObject = &profile;
    mCurrentMode = mode;
    for (int k = 1; k <= kModes; ++k)
        mParameterList[size_t(k - 1)]
            = ProfileDBTools::UnpackParameters(profile.GetFieldValue(field("Control_DMXModeParameterList", k)).toString());
    BuildModeMenus(mCurrentMode);
    // A mode without a name is not in the menu: the list shows the mode the menu shows.
    if (popmMode->currentIndex() >= 0)
        mCurrentMode = popmMode->currentData().toLongLong();
    PopulateListbox();
    exec();
}

void windProfileParameters::BuildModeMenus(int64_t mode)
{
    mBuildingMenus = true;
    popmMode->clear();
    popmCopyMode->clear();
    int select = 0;
    if (mFixtureObject) {
        for (int k = 1; k <= kModes; ++k) {
            const QString name = mFixtureObject->GetFieldValue(field("Control_DMXModeName", k)).toString();
            if (name.isEmpty())
                continue;
            popmMode->addItem(name, qlonglong(k));
            popmCopyMode->addItem(name, qlonglong(k));
            if (k == mode)
                select = popmMode->count() - 1;
        }
    }
    if (popmMode->count() > 0)
        popmMode->setCurrentIndex(select);
    popmCopyMode->setCurrentIndex(-1);
    mBuildingMenus = false;
}

void windProfileParameters::PopulateListbox()
{
    if (!mFixtureObject)
        return;
    const int64_t k = mCurrentMode;
    int64_t channels = 0;
    QStringList names;
    if (k >= 1 && k <= kModes) {
        channels = mFixtureObject->GetFieldValue(field("Control_DMXModeChans", k)).toLongLong();
        names = mParameterList[size_t(k - 1)];
    }
    channels = std::min(channels, kMaxChannels);
    listParameters->DeleteAllRows();
    for (int64_t i = 1; i <= channels; ++i)
        listParameters->AddRow({QString::number(i), i <= names.size() ? names[i - 1] : QString()});
}

void windProfileParameters::SaveModeEntry()
{
    if (!listboxChanged)
        return;
    QStringList& list = workingList(mCurrentMode);
    list.clear();
    // The list's editor may still hold the cell being typed.
    listParameters->CloseActiveCell(true);
    for (int64_t r = 0; r <= listParameters->LastIndex() && r < listParameters->ListCount(); ++r) {
        QString name = listParameters->Cell(r, 1);
        // A pasted ";" would split the name in two and shift every later channel.
        name.replace(kSeparator, QStringLiteral(" "));
        list.append(name);
    }
    listboxChanged = false;
}

void windProfileParameters::Action_ChangeMode()
{
    if (popmMode->currentIndex() >= 0) {
        SaveModeEntry();
        mCurrentMode = popmMode->currentData().toLongLong();
    }
    PopulateListbox();
}

void windProfileParameters::Action_CopyMode()
{
    if (popmCopyMode->currentIndex() < 0)
        return;
    if (listParameters->ListCount() == 0) {
        Prompts::instance().MsgBox(QStringLiteral("This mode has no number of channels specified."));
        return;
    }
    const QStringList source = ParameterList(int(popmCopyMode->currentData().toLongLong()));
    Prompts::Dialog ask;
    ask.icon = Prompts::Icon::Caution;
    ask.message
        = QStringLiteral("Are you sure you want to Copy from") + QChar('\n') + popmCopyMode->currentText() + QStringLiteral(" ?");
    ask.explanation = QStringLiteral("You will not be unable to undo this action. ");
    ask.actionCaption = QStringLiteral("OK");
    ask.cancelVisible = true;
    if (Prompts::instance().ShowDialog(ask) != Prompts::Button::Action)
        return;
    listParameters->CloseActiveCell(true);
    for (int64_t i = 0; i < listParameters->ListCount(); ++i)
        if (i < source.size()) {
            listParameters->Cell(i, 1, source[i]);
            listboxChanged = true;
        }
}

void windProfileParameters::Action_Commit()
{
    SaveModeEntry();
    if (!mFixtureObject)
        return;
    for (int k = 1; k <= kModes; ++k)
        mFixtureObject->SetFieldValue(field("Control_DMXModeParameterList", k),
                                      ProfileDBTools::PackParameters(mParameterList[size_t(k - 1)]));
}

void windProfileParameters::UserActionDispatch(const QString& action)
{
    if (action == QLatin1String("User Clicked OK")) {
        Action_Commit();
        accept();
    } else if (action == QLatin1String("User Clicked Cancel")) {
        QDialog::reject();
    } else if (action == QLatin1String("Copy Mode")) {
        Action_CopyMode();
    } else if (action == QLatin1String("Change Mode")) {
        Action_ChangeMode();
    }
}

void windProfileParameters::reject() { UserActionDispatch(QStringLiteral("User Clicked Cancel")); }
