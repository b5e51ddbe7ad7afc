/*
 * Edits one console profile and writes it to the Consoles table. AddConsole and EditConsole only
 * set the mode, fill the fields and show the window; the write happens in pushDone_Action, which
 * chooses between INSERT and UPDATE by isProfileEdit. Column names, input widgets and bound values
 * are matched purely by position, so the two column arrays, mNumberFields, mFlagBoxes and the
 * value list must keep the same order. After a good write the library window reloads its list and
 * the editor closes.
 */
#include "rig/console/windConsoleEdit.h"

#include "common/modMessages.h"
#include "db/ControlDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "rig/console/windConsoleProfiles.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The QPointer turns null by itself when Qt deletes the editor, so ImplicitInstance can't hand out
// a destroyed window and makes a new one instead.
QPointer<windConsoleEdit>& Instance()
{
    static QPointer<windConsoleEdit> instance;
    return instance;
}

// Entry i belongs to mNumberFields[i]. EditConsole reads by this index and pushDone_Action writes
// in this order, so a column added or moved here needs the same change in the constructor's table
// and in the loop limit of 5.
const char* const kNumberColumns[5] = {"ChannelCount", "MAX_DMX_Universes", "DMX_Out", "DMX_In", "Network_Out"};
// Entry i belongs to mFlagBoxes[i], under the same rule, with a loop limit of 10 in EditConsole.
const char* const kFlagColumns[10]
    = {"DMX_Network_Node", "UniverseIDAreAtoZ", "Protocol_ArtNet",   "Protocol_ACN",  "Protocol_MANet",
       "Protocol_ETCNet",  "Protocol_ShowNet",  "Protocol_Virtuoso", "Protocol_Hog3", "Protocol_Custom"};

// Gives the 2 + 5 + 10 = 17 column names in the order in which pushDone_Action binds its values.
// The UPDATE path splits the text again at comma and space, so the separator here and the one
// there must stay alike.
QString ColumnList()
{
    QStringList columns = {"Name", "Manufacturer"};
    for (const char* c : kNumberColumns)
        columns << QString::fromLatin1(c);
    for (const char* c : kFlagColumns)
        columns << QString::fromLatin1(c);
    return columns.join(QStringLiteral(", "));
}

QLabel* Label(QWidget* parent, const char* name, const char* text, const QRect& geometry)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    return l;
}

} // namespace

windConsoleEdit* windConsoleEdit::ImplicitInstance()
{
    if (!Instance())
        Instance() = new windConsoleEdit();
    return Instance();
}

QLineEdit* windConsoleEdit::textField(const char* name, const char* tip, const QRect& geometry)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(QString::fromLatin1(tip));
    e->setGeometry(geometry);
    return e;
}

windConsoleEdit::windConsoleEdit() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("windConsoleEdit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Console"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(579, 527));

    Label(this, "StaticText3", "Name :", {20, 15, 92, 20});
    editName = textField("editName", "Name of console.", {124, 14, 201, 22});
    Label(this, "StaticText2", "Manufacturer :", {20, 47, 92, 20});
    editManufacturer = textField("editManufacturer", "Manufacturer of console.", {124, 46, 201, 22});
    // The rows stand in the order of kNumberColumns, because the loop below appends each field to
    // mNumberFields as it comes. Sorting them by looks would store numbers in the wrong columns.
    const struct {
        const char *label, *labelName, *field, *tip;
        int top, labelWidth;
    } numbers[] = {
        {"Channel Count :", "StaticText4", "editChannelCount", "Channel capacity of console. Not applicable to all consoles.", 78,
         108},
        {"Maximum DMX Universes :", "StaticText5", "editMaxUniverses", "Maximum supported universes by console.", 112, 175},
        {"Console DMX Outputs :", "StaticText6", "editConsoleDMXOut", "Number of DMX512 output connectors on actual console.",
         146, 175},
        {"Console DMX Inputs :", "StaticText7", "editConsoleDMXIn", "Number of DMX512 inputs on actual console.", 180, 175},
        {"Network DMX Universes :", "StaticText8", "editNetworkOut",
         "Number of DMX512 universes supported by Network protocol. i.e. ArtNet.", 214, 175},
    };
    for (const auto& n : numbers) {
        // The label starts 2 pixels below its field: for a top of 78 the field is at 78 and the
        // label at 80.
        Label(this, n.labelName, n.label, {20, n.top + 2, n.labelWidth, 20});
        mNumberFields << textField(n.field, n.tip, {225, n.top, 100, 22});
    }
    Label(this, "StaticText9", "USB DMX Universes :", {20, 250, 175, 20});
    // Stays out of mNumberFields, which has to match kNumberColumns one for one.
    editUSBOut = textField("editUSBOut", "Number of DMX512 universes supported by USB Interfaces.", {225, 248, 100, 22});

    auto box = [](QWidget* parent, const char* name, const char* text, const QRect& geometry) {
        auto* b = new QCheckBox(QString::fromLatin1(text), parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(geometry);
        return b;
    };
    QCheckBox* usesNode = box(this, "chbxUsesNode", "Can use network processor for DMX Out.", {20, 282, 305, 20});
    usesNode->setToolTip(QStringLiteral("Console uses remote processing device on network for DMX512 output. i.e. GrandMA NSP."));
    QCheckBox* atoZ = box(this, "chbxUseAtoZ", "Universe naming is 'A', 'B'...'ZZ'.", {20, 314, 305, 20});
    atoZ->setToolTip(QStringLiteral("Universe naming convention is 'A', 'B' etc."));
    auto* group = new QGroupBox(QStringLiteral("Network Protocols"), this);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(20, 346, 305, 161);
    // Group-relative places of the protocol boxes (the layout's 41/179 and 378.. in window terms).
    QCheckBox* artNet = box(group, "chbxProtocolArtNet", "Art-Net", {21, 32, 126, 20});
    QCheckBox* acn = box(group, "chbxProtocolACN", "ACN", {159, 32, 126, 20});
    QCheckBox* maNet = box(group, "chbxProtocolMANet", "MA-Net", {21, 64, 126, 20});
    QCheckBox* showNet = box(group, "chbxProtocolShowNet", "ShowNet", {159, 64, 126, 20});
    QCheckBox* etcNet = box(group, "chbxProtocolETCNet", "ETCNet", {21, 96, 126, 20});
    QCheckBox* hog = box(group, "chbxProtocolHog3", "Hog-Net", {159, 96, 126, 20});
    QCheckBox* virtuoso = box(group, "chbxProtocolVirtuoso", "Virtuoso", {21, 128, 126, 20});
    QCheckBox* custom = box(group, "chbxProtocolCustom", "Custom", {159, 128, 126, 20});
    // Follows kFlagColumns, not the places on screen: etcNet is at index 5 for Protocol_ETCNet and
    // showNet at 6 for Protocol_ShowNet. Two boxes swapped here would load and save each other's
    // column without any error.
    mFlagBoxes = {usesNode, atoZ, artNet, acn, maNet, etcNet, showNet, virtuoso, hog, custom};

    auto* well = new QLabel(this);
    well->setObjectName(QStringLiteral("ImageWell1"));
    well->setGeometry(337, 14, 222, 222);
    well->setFrameShape(QFrame::Box);
    for (const auto& [name, text, x] :
         {std::tuple{"bevlChooseImage", "Choose Image", 337}, std::tuple{"bevlClearImage", "Clear Image", 459}}) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 248, 100, 22);
        b->setEnabled(false);
    }

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(387, 487, 80, 20);
    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(479, 487, 80, 20);

    // Sets the Tab order by hand. Without it Qt follows the order of creation, which has the USB
    // field before the check boxes and Cancel before Done.
    QWidget* order[] = {editName,
                        editManufacturer,
                        mNumberFields[0],
                        mNumberFields[1],
                        mNumberFields[2],
                        mNumberFields[3],
                        mNumberFields[4],
                        usesNode,
                        atoZ,
                        pushDone,
                        pushCancel,
                        artNet,
                        maNet,
                        etcNet,
                        hog,
                        showNet,
                        acn,
                        virtuoso,
                        custom,
                        editUSBOut};
    // Each call links one neighbouring pair, so the loop starts at 1: 20 widgets need 19 links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(pushDone, &QPushButton::clicked, this, [this] { pushDone_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    // Return presses nothing (Done is not the default button); Escape presses Cancel.
    DialogKeys::Set(this, nullptr, pushCancel);
    Event_Open();
}

void windConsoleEdit::Event_Open() { SwapButtonPositions(pushDone, pushCancel); }

// Fills in nothing, so a newly made editor opens with empty fields. show returns at once; the
// caller learns nothing of the outcome, and the new row appears through the list reload in
// pushDone_Action.
void windConsoleEdit::AddConsole()
{
    isProfileEdit = false;
    pushDone->setText(QStringLiteral("Add"));
    DialogOwner::StandOver(this);
    show();
}

// The record set is kept after the fields are filled because pushDone_Action takes the row's ID
// from it. It must therefore stay on the same row while the editor is open.
void windConsoleEdit::EditConsole(std::shared_ptr<RecordSet> rs)
{
    isProfileEdit = true;
    editRecordSet = std::move(rs);
    if (editRecordSet && !editRecordSet->AfterLastRow()) {
        RecordSet& r = *editRecordSet;
        editName->setText(r.FieldText(QStringLiteral("Name")));
        editManufacturer->setText(r.FieldText(QStringLiteral("Manufacturer")));
        for (int i = 0; i < 5; ++i) {
            DatabaseField* f = r.Field(QString::fromLatin1(kNumberColumns[i]));
            // A column the record set doesn't have shows as 0 instead of stopping the load.
            mNumberFields[i]->setText(QString::number(f ? f->IntegerValue() : 0));
        }
        for (int i = 0; i < 10; ++i) {
            DatabaseField* f = r.Field(QString::fromLatin1(kFlagColumns[i]));
            // The null test comes first, so a missing column gives an unticked box.
            mFlagBoxes[i]->setChecked(f && f->BooleanValue());
        }
    }
    pushDone->setText(QStringLiteral("Update"));
    DialogOwner::StandOver(this);
    show();
}

// Writes nothing; closing also deletes the editor, and what was typed goes with it.
void windConsoleEdit::pushCancel_Action() { close(); }

void windConsoleEdit::pushDone_Action()
{
    // Tested before the database is touched. The early return leaves the editor open with the
    // focus in the field that needs filling.
    if (editName->text().isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("You must provide a name for the profile."));
        editName->setFocus();
        return;
    }
    // The order has to be that of ColumnList: name, manufacturer, five numbers, ten flags. The
    // placeholders carry no names, so SQLite can't notice two values changed round.
    QVariantList values = {editName->text(), editManufacturer->text()};
    for (QLineEdit* field : mNumberFields)
        values << QVariant::fromValue<qint64>(fw::ValInt(field->text()));
    // Flags are bound as the integers 1 and 0.
    for (QCheckBox* box : mFlagBoxes)
        values << QVariant::fromValue<qint64>(box->isChecked() ? 1 : 0);

    auto db = ControlDBTools::ControlDB();
    bool ok = false;
    if (isProfileEdit) {
        // The row is found by its ID, not its name, so the name itself can be changed in the
        // editor.
        DatabaseField* id = editRecordSet ? editRecordSet->Field(QStringLiteral("ID")) : nullptr;
        QStringList sets;
        // Turns the list into "Name = ?, Manufacturer = ?" and so on, one placeholder for each of
        // the 17 values.
        for (const QString& c : ColumnList().split(QStringLiteral(", ")))
            sets << c + QStringLiteral(" = ?");
        auto stmt = db->Prepare(QStringLiteral("UPDATE Consoles SET ") + sets.join(QStringLiteral(", "))
                                + QStringLiteral(" WHERE ID = ?"));
        // The ID becomes value 18, for the WHERE clause, and so must be appended after the
        // columns. Without a statement or an ID nothing is run and ok stays false, which leads to
        // the message below.
        if (stmt && id) {
            values << QVariant::fromValue<qint64>(id->IntegerValue());
            ok = stmt->SQLExecute(values);
        }
        // Commit is tried only after a good UPDATE, and its failure counts as a failed save too.
        ok = ok && db->Commit();
        if (!ok) {
            Prompts::instance().MsgBox(db->ErrorMessage());
            return;
        }
        // Let go only after success: a failed save returns above with the record set still held,
        // so Done can be pressed again for the same row.
        editRecordSet.reset();
    } else {
        // The 17 question marks are written out by hand and must be changed together with
        // ColumnList; SQLite refuses an INSERT whose column and value counts differ.
        auto stmt = db->Prepare(QStringLiteral("INSERT INTO Consoles (") + ColumnList()
                                + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        ok = stmt && stmt->SQLExecute(values);
        if (!ok) {
            Prompts::instance().MsgBox(db->ErrorMessage());
            editName->setFocus();
            return;
        }
    }
    // Both good paths meet here. If the library window has been closed meanwhile, ImplicitInstance
    // makes and shows a new one.
    windConsoleProfiles::ImplicitInstance()->UpdateProfileList();
    close();
}
