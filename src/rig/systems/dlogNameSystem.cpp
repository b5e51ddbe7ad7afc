/*
 * Takes a typed name and inserts a row into the Systems table directly, outside the command
 * history. ImplicitInstance hands out the one dialog, pushOK_Action picks the number and stores
 * the row, and closing destroys the dialog. After a successful insert the current document window,
 * if there is one, rebuilds its system data before the dialog goes.
 */
#include "rig/systems/dlogNameSystem.h"

#include "commands/IDocumentWindow.h"
#include "common/modMessages.h"
#include "db/DatabaseRecord.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <set>

namespace {

QPointer<dlogNameSystem>& Instance()
{
    // Qt clears a QPointer when its object is destroyed, so after a closed dialog is gone this
    // reads null and ImplicitInstance builds a new one instead of returning a dangling pointer.
    static QPointer<dlogNameSystem> instance;
    return instance;
}

} // namespace

dlogNameSystem* dlogNameSystem::ImplicitInstance(QWidget* parent)
{
    // While a dialog exists, `parent` is ignored.
    if (!Instance())
        Instance() = new dlogNameSystem(parent);
    return Instance();
}

dlogNameSystem::dlogNameSystem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogNameSystem"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    // A sheet of the systems window, with a close box.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Resizable(this, QSize(243, 120));

    StaticText1 = new QLabel(QStringLiteral("Enter name for System."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setGeometry(20, 14, 203, 20);
    editName = new QLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    editName->setGeometry(20, 44, 203, 22);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(143, 80, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(51, 80, 80, 20);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    // Escape presses Cancel; the close box rejects: both close without storing.
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    DialogKeys::Set(this, pushOK, pushCancel);
    // Comes last, because the swap needs both buttons created and placed.
    Event_Open();
}

void dlogNameSystem::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

int64_t dlogNameSystem::GetFreeSystemNumber()
{
    // The stored numbers decide: a system with an empty name still holds its number.
    std::set<int64_t> taken;
    if (auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT System_Number FROM Systems"))) {
        for (; !rs->AfterLastRow(); rs->MoveNext())
            taken.insert(rs->FieldText(QStringLiteral("System_Number")).toLongLong());
        rs->Close();
    }
    // With 1, 2 and 4 stored this returns 3. A stored number outside 1 to 10 is never tested and
    // takes no place.
    for (int64_t n = 1; n <= 10; ++n)
        if (!taken.count(n))
            return n;
    return 0;
}

void dlogNameSystem::pushOK_Action()
{
    // Looked up when OK is pressed, so a system stored while the dialog was open is taken into
    // account.
    const int64_t number = GetFreeSystemNumber();
    const QString name = editName->text();
    // An empty name or ten taken numbers close the dialog without storing and without a message.
    if (name.isEmpty() || number <= 0) {
        close();
        return;
    }
    auto db = ShowDBTools::GetShowDB();
    DatabaseRecord row;
    row.IntegerColumn(QStringLiteral("System_Number"), number);
    row.Column(QStringLiteral("System_Name"), name);
    // A system the show refused is told and leaves the dialog open with the
    // typed name, for OK to store it once the show is free.
    if (!db || !db->InsertRecord(QStringLiteral("Systems"), row)) {
        Prompts::instance().MsgBox(QStringLiteral("ShowDB Systems Database Error") + fw::EndOfLine()
                                   + (db ? db->ErrorMessage() : QString()));
        return;
    }
    // Reached only once the row is stored, so the rebuilt arrays and the systems window can
    // include it.
    if (IDocumentWindow* doc = IDocumentWindow::Current()) {
        doc->BuildDMXSystemArray();
        doc->LoadPatchedUniverseArray();
        doc->PopulateSystemsWindow();
    }
    close();
}

void dlogNameSystem::pushCancel_Action() { close(); }
