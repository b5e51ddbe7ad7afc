/*
 * Builds the Add Load dialog and runs its chain of popups: a manufacturer fills the fixture types,
 * a fixture type lists the library's wheel loads for it, and OK reads the chosen load by its UUID.
 * Each choice first empties the popups below it. The library is only read here; the copy is turned
 * over to the show's database, renamed and handed to CommandHistory as a CmdAddLoad. The dialog
 * closes only when that command succeeds.
 */
#include "profiles/wheelloads/dlogAddLoad.h"

#include "commands/CommandHistory.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "profiles/wheelloads/CmdAddLoad.h"
#include "profiles/library/ProfilePopups.h"
#include "records/profiles/CWheelLoad.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The QPointer turns null by itself when the dialog is destroyed, which is how ImplicitInstance
// knows that it has to build a new one.
QPointer<dlogAddLoad>& Instance()
{
    static QPointer<dlogAddLoad> instance;
    return instance;
}

} // namespace

dlogAddLoad* dlogAddLoad::ImplicitInstance()
{
    if (!Instance())
        Instance() = new dlogAddLoad();
    return Instance();
}

dlogAddLoad::dlogAddLoad() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("dlogAddLoad"));
    // Deleting on close empties the shared pointer, so a later ImplicitInstance starts with a
    // fresh dialog instead of the last choices.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Add Load"));
    // A sheet of the show's main window, with a close box.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(328, 189));
    auto label = [this](const char* name, const QString& text, const QRect& place) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        return l;
    };
    auto popup = [this](const char* name, int top) {
        auto* p = new QComboBox(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setGeometry(123, top, 185, 20);
        return p;
    };
    StaticText1 = label("StaticText1", QStringLiteral("Name :"), QRect(20, 20, 48, 20));
    editLoadName = new QLineEdit(this);
    editLoadName->setObjectName(QStringLiteral("editLoadName"));
    editLoadName->setGeometry(123, 18, 185, 22);
    StaticText2 = label("StaticText2", QStringLiteral("Manufacturer :"), QRect(20, 53, 91, 20));
    popmManufacturer = popup("popmManufacturer", 52);
    StaticText4 = label("StaticText4", QStringLiteral("Fixture Type :"), QRect(20, 85, 91, 20));
    popmFixtureType = popup("popmFixtureType", 84);
    StaticText3 = label("StaticText3", QStringLiteral("Copy Load :"), QRect(20, 118, 77, 20));
    popmCopyLoad = popup("popmCopyLoad", 117);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(136, 149, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(228, 149, 80, 20);
    setTabOrder(editLoadName, popmManufacturer);
    setTabOrder(popmManufacturer, popmFixtureType);
    setTabOrder(popmFixtureType, popmCopyLoad);
    setTabOrder(popmCopyLoad, pushCancel);
    setTabOrder(pushCancel, pushOK);

    connect(popmManufacturer, &QComboBox::currentIndexChanged, this, &dlogAddLoad::popmManufacturer_Change);
    connect(popmFixtureType, &QComboBox::currentIndexChanged, this, &dlogAddLoad::popmFixtureType_Change);
    connect(pushOK, &QPushButton::clicked, this, &dlogAddLoad::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &dlogAddLoad::pushCancel_Action);
    DialogKeys::Set(this, pushOK, pushCancel);
    // Runs last because a change signal sent during the fill would reach popmManufacturer_Change,
    // which uses the other two popups.
    Event_Open();
}

void dlogAddLoad::Event_Open()
{
    ProfilePopups::FillManufacturerPopup(popmManufacturer, QString());
    const QSignalBlocker quiet(popmManufacturer);
    // With no row current, even a pick of the first row changes the index and so runs
    // popmManufacturer_Change.
    popmManufacturer->setCurrentIndex(-1);
}

void dlogAddLoad::popmManufacturer_Change()
{
    {
        // Emptying the popup would otherwise signal a change and run popmFixtureType_Change; the
        // load popup is emptied directly below instead.
        const QSignalBlocker quiet(popmFixtureType);
        popmFixtureType->clear();
    }
    popmCopyLoad->clear();
    if (popmManufacturer->currentIndex() < 0)
        return;
    // The tag goes before the text because the text shows each "&" doubled: a maker stored as
    // "A&B" reads "A&&B" in the popup and would match no profile under that text.
    const QVariant tag = popmManufacturer->currentData();
    ProfilePopups::FillProfileNamePopup(tag.isValid() ? tag.toString() : popmManufacturer->currentText(), popmFixtureType,
                                        QString());
    const QSignalBlocker quiet(popmFixtureType);
    popmFixtureType->setCurrentIndex(-1);
}

void dlogAddLoad::popmFixtureType_Change()
{
    popmCopyLoad->clear();
    if (popmFixtureType->currentIndex() < 0)
        return;
    auto library = ProfileDBTools::ProfileDB();
    // Without an open library or a usable statement the chain ends in a null record set, the loop
    // adds nothing, and OK then refuses for want of a load to copy.
    auto stmt
        = library
              ? library->Prepare(QStringLiteral("SELECT WheelLoad_Name, UUID FROM WheelLoad WHERE WheelLoad_ProfileName = ?1"))
              : nullptr;
    auto rs = stmt ? stmt->SQLSelect({popmFixtureType->currentText()}) : nullptr;
    // IdxField counts from 1 here: 1 is the name shown, 2 the UUID kept as the row's data. OK goes
    // by the UUID, so two loads of the same name stay distinct.
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        popmCopyLoad->addItem(rs->IdxField(1)->StringValue(), rs->IdxField(2)->StringValue());
    // Qt makes the first row added to an empty popup current. Taking that back forces a deliberate
    // choice and lets OK detect a missing one by the index -1.
    popmCopyLoad->setCurrentIndex(-1);
}

void dlogAddLoad::pushOK_Action() { Action_AddLoad(); }

void dlogAddLoad::pushCancel_Action() { close(); }

void dlogAddLoad::Action_AddLoad()
{
    if (popmFixtureType->currentIndex() < 0 || popmFixtureType->currentText().isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("You must select a fixture type."));
        return;
    }
    const QString name = editLoadName->text();
    if (name.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("You must provide a name for your wheel load."));
        return;
    }
    if (popmCopyLoad->currentIndex() < 0) {
        Prompts::instance().MsgBox(QStringLiteral("No wheel load selected to copy from."));
        return;
    }
    try {
        auto load = std::make_shared<CWheelLoad>(popmCopyLoad->currentData().toString(), ProfileDBTools::ProfileDB(),
                                                 QStringLiteral("WheelLoad"));
        // The record read from the library is pointed at the show and made new before the command
        // gets it, so what the command stores is a separate load of the show and not the library's
        // own.
        load->ChangeDatabase(ShowDBTools::GetShowDB(), QStringLiteral("WheelLoad"));
        load->MakeNew();
        load->WheelLoad_Name = name;
        // A load the show refused, by its writes or its commit, leaves the
        // dialog open with its choices, for OK to add it once the show is free.
        if (!CommandHistory::ExecuteCommand(std::make_shared<CmdAddLoad>(load)))
            return;
    } catch (OrvException& e) {
        // The exception is caught by reference, so the rethrown one carries this method's name;
        // close() is not reached and the dialog stays open.
        e.setMessage(QStringLiteral("dlogAddLoad.Action_AddLoad"));
        throw;
    }
    close();
}
