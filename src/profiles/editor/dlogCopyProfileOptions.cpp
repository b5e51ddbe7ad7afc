/*
 * Picks a profile in two steps, manufacturer then fixture type, both lists read from the profile
 * database, and returns the chosen profile's options text. The constructor builds the controls,
 * connects them and fills the manufacturers; a change there runs popmManufacturer_Change, which
 * refills the second popup. OK stores the text in mOptionString, Cancel empties it, and ShowDialog
 * returns whatever it holds when the modal loop ends.
 */
#include "profiles/editor/dlogCopyProfileOptions.h"

#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Returns the control with its own type, so that creating, naming and placing it fit in one
// assignment to a typed member.
template <class T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

dlogCopyProfileOptions::dlogCopyProfileOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogCopyProfileOptions"));
    // A sheet of the profile editor, with a close box.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(328, 157));
    Label1 = place(new QLabel(QStringLiteral("Copy Options From Profile"), this), "Label1", 20, 14, 288, 20);
    Label1->setAlignment(Qt::AlignCenter);
    StaticText2 = place(new QLabel(QStringLiteral("Manufacturer :"), this), "StaticText2", 20, 53, 91, 20);
    popmManufacturer = place(new QComboBox(this), "popmManufacturer", 123, 52, 185, 20);
    StaticText4 = place(new QLabel(QStringLiteral("Fixture Type :"), this), "StaticText4", 20, 85, 91, 20);
    popmFixtureType = place(new QComboBox(this), "popmFixtureType", 123, 84, 185, 20);
    pushCancel = place(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 136, 117, 80, 20);
    pushOK = place(new QPushButton(QStringLiteral("OK"), this), "pushOK", 228, 117, 80, 20);
    setTabOrder(popmManufacturer, popmFixtureType);
    setTabOrder(popmFixtureType, pushCancel);
    setTabOrder(pushCancel, pushOK);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] {
        mOptionString.clear();
        reject();
    });
    connect(popmManufacturer, &QComboBox::currentIndexChanged, this, [this] { popmManufacturer_Change(); });
    DialogKeys::Set(this, pushOK, pushCancel);
    Event_Open();
}

void dlogCopyProfileOptions::Event_Open()
{
    auto db = ProfileDBTools::ProfileDB();
    auto rs = db ? db->SQLSelect(QStringLiteral("SELECT DISTINCT Manufacturer FROM FixtureProfiles")) : nullptr;
    // Without a database or a result the popup stays empty and the dialog still opens; OK then
    // looks up an empty name.
    if (!rs)
        return;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        popmManufacturer->addItem(rs->IdxField(1)->StringValue());
    rs->Close();
    // Adding the first item to an empty combo box selects it, which has already run
    // popmManufacturer_Change for that manufacturer. Going back to -1 runs it again and empties
    // the fixture types, so the user starts with no choice made.
    popmManufacturer->setCurrentIndex(-1);
}

void dlogCopyProfileOptions::popmManufacturer_Change()
{
    // Cleared ahead of the index test, so that losing the selection also drops the previous
    // manufacturer's profiles.
    popmFixtureType->clear();
    if (popmManufacturer->currentIndex() < 0)
        return;
    // The names alone: a whole row would read every picture of the profile.
    auto rs = ProfileDBTools::SelectBound(
        "dlogCopyProfileOptions.popmManufacturer_Change",
        QStringLiteral("SELECT Name, Manufacturer, Type FROM FixtureProfiles WHERE Manufacturer = ?"),
        {popmManufacturer->currentText()});
    if (!rs)
        return;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString name = rs->IdxField(1)->StringValue();
        popmFixtureType->addItem(name, name);
    }
    rs->Close();
    // Undoes the selection made by the first addItem; OK without a choice then passes an empty
    // name.
    popmFixtureType->setCurrentIndex(-1);
}

void dlogCopyProfileOptions::pushOK_Action()
{
    const std::unique_ptr<CFixtureProfile> profile = ProfileCacheTools::GetProfileForName(popmFixtureType->currentText());
    mOptionString = profile ? profile->Options_ProfileOptions : QString();
    accept();
}

QString dlogCopyProfileOptions::ShowDialog()
{
    exec();
    return mOptionString;
}
