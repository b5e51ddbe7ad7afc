/*
 * Turns fixture rows into an ordered list of patch command texts, then feeds them out one at a
 * time from a timer. PrepareAEList offers each row to MultiPatch first, and ProcessFixture builds
 * the full set where that adds nothing. Both work on mAE_Array and two per-channel maps of
 * positions in it, so during the build the list may only grow at its end. Sending starts once the
 * build is complete, with mCurrentIndex marking the next text. A close event stops the timer and
 * empties list and maps together.
 */
#include "imports/vx76/push/dlogVx76AEProgress.h"

#include "common/text/Vector.h"
#include "common/modAppleEvents.h"
#include "common/text/modUnitConversion.h"
#include "common/text/modVx76Commands.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

DatabaseField& column(RecordSet& rs, const char* name)
{
    DatabaseField* f = rs.Field(QLatin1String(name));
    if (!f)
        throw NilObjectException(QStringLiteral("dlogVx76AEProgress - no column ") + QLatin1String(name));
    return *f;
}

// NaN and infinity become 0 because converting them to an integer is undefined in C++; other
// values are cut toward zero, so -39.4 gives -39.
int64_t whole(double v) { return std::isfinite(v) ? int64_t(std::trunc(v)) : 0; }

// Up means toward positive infinity for negative values too: 0.707106 becomes 0.70711, while
// -0.707106 becomes -0.7071.
double roundUp(double v) { return std::ceil(v * 100000.0) / 100000.0; }

} // namespace

dlogVx76AEProgress::dlogVx76AEProgress(std::shared_ptr<SQLiteDatabase> db, SelectionSource selection, QWidget* parent)
    : QDialog(parent), mDb(std::move(db)), mSelection(std::move(selection))
{
    setObjectName(QStringLiteral("dlogVx76AEProgress"));
    setWindowTitle(QStringLiteral("Vx76 Progress"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(294, 86));
    progProgress = new FwProgressBar(this);
    progProgress->setObjectName(QStringLiteral("progProgress"));
    progProgress->setGeometry(20, 14, 254, 20);
    progProgress->SetMaximum(100);
    progProgress->SetValue(0);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(194, 46, 80, 20);
    // Escape does not stop a push; only Cancel does. Return presses nothing either.
    DialogKeys::Set(this, nullptr, nullptr);
    timrEventProcess = new QTimer(this);
    timrEventProcess->setObjectName(QStringLiteral("timrEventProcess"));
    timrEventProcess->setInterval(200);
    connect(pushCancel, &QPushButton::clicked, this, &dlogVx76AEProgress::pushCancel_Action);
    connect(timrEventProcess, &QTimer::timeout, this, &dlogVx76AEProgress::TimerAction_ProcessEventList);
}

dlogVx76AEProgress::~dlogVx76AEProgress() = default;

void dlogVx76AEProgress::StartProcessing()
{
    if (!PrepareAEList()) {
        close();
        return;
    }
    // exec blocks until the window closes, so the timer has to be running before it; the ticks
    // then arrive through the dialog's own event loop.
    timrEventProcess->start();
    exec();
}

bool dlogVx76AEProgress::PrepareAEList()
{
    // MultiPatch must be asked first, since it looks for commands that ProcessFixture noted for
    // earlier rows. With control addresses switched on and channel 5 at address 1 and then at 101,
    // the first row gets the full set and the second just an added point.
    auto take = [this](RecordSet& rs) {
        if (!MultiPatch(rs))
            ProcessFixture(rs);
    };
    if (modVx76Commands::Settings().OnlySelected) {
        const QStringList uuids = mSelection ? mSelection() : QStringList();
        if (uuids.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("No fixtures selected."));
        } else if (mDb) {
            const QString sql = QStringLiteral("SELECT * FROM Fixtures WHERE UUID = ?");
            for (const QString& uuid : uuids) {
                const auto statement = mDb->Prepare(sql);
                const auto rs = statement ? statement->SQLSelect({uuid}) : nullptr;
                if (!rs)
                    ShowDBQuery::LogSelectError(*mDb, sql);
                if (rs && rs->RecordCount() > 0)
                    take(*rs);
            }
        }
    } else if (mDb) {
        const QString sql = QStringLiteral("SELECT * FROM Fixtures");
        const auto rs = mDb->SQLSelect(sql);
        if (!rs)
            ShowDBQuery::LogSelectError(*mDb, sql);
        if (rs)
            for (; !rs->AfterLastRow(); rs->MoveNext())
                take(*rs);
    }
    if (mAE_Array.isEmpty())
        return false;
    // The bar shows the index of the last text sent, so 40 texts need a maximum of 39.
    progProgress->SetMaximum(int(mAE_Array.size() - 1));
    return true;
}

void dlogVx76AEProgress::TimerAction_ProcessEventList()
{
    // The window closes on the tick after the last send: three texts go out on ticks one to three,
    // and the fourth ends the push.
    if (mCurrentIndex > int64_t(mAE_Array.size()) - 1) {
        timrEventProcess->stop();
        close();
        return;
    }
    modAppleEvents::SendVx76AppleEvent(mAE_Array.at(int(mCurrentIndex)));
    progProgress->SetValue(double(mCurrentIndex));
    ++mCurrentIndex;
}

void dlogVx76AEProgress::pushCancel_Action()
{
    timrEventProcess->stop();
    close();
}

void dlogVx76AEProgress::closeEvent(QCloseEvent* event)
{
    // The timer stops before the list goes, so no tick looks for a text that has been cleared. The
    // maps go too because their values are positions in that list.
    timrEventProcess->stop();
    mAE_Array.clear();
    mAddressCommands.clear();
    mDimmerCommands.clear();
    QDialog::closeEvent(event);
}

void dlogVx76AEProgress::append(const QString& text) { mAE_Array.append(text); }

// Stores the position of the newest text, so it must directly follow the append of the patch
// command: with 12 texts in the list it notes 11. An entry is created together with its first
// position, which is why MultiPatch can call front() on whatever it finds.
void dlogVx76AEProgress::noteAddressCommand(int64_t channel, bool dimmer)
{
    (dimmer ? mDimmerCommands : mAddressCommands)[channel].push_back(int(mAE_Array.size() - 1));
}

double dlogVx76AEProgress::FormatValue(double value)
{
    double r = roundUp(value);
    if (r == 0.00001 || r == -0.00001)
        r = 0.0;
    return r;
}

void dlogVx76AEProgress::ProcessFixture(RecordSet& rs)
{
    using namespace modVx76Commands;
    // The columns are read before the first append, so a missing one throws without leaving half
    // of this row's commands in the list.
    const int64_t channel = column(rs, "Channel").IntegerValue();
    const double locX = column(rs, "LocationX").DoubleValue();
    const double locY = column(rs, "LocationY").DoubleValue();
    const double locZ = column(rs, "LocationZ").DoubleValue();
    const double rotX = column(rs, "RotationX").DoubleValue();
    const double rotY = column(rs, "RotationY").DoubleValue();
    const double rotZ = column(rs, "RotationZ").DoubleValue();
    const int64_t universe = column(rs, "DMXUniverse").IntegerValue();
    const int64_t address = column(rs, "DMXAddress").IntegerValue();
    const int64_t dimmerUniverse = column(rs, "IntensityDMXUniverse").IntegerValue();
    const int64_t dimmerAddress = column(rs, "IntensityDMXAddress").IntegerValue();
    const QHash<QString, QString> labels{
        {QStringLiteral("Position"), column(rs, "Position").StringValue()},
        {QStringLiteral("Purpose"), column(rs, "Purpose").StringValue()},
        {QStringLiteral("Label"), column(rs, "Name").StringValue()},
        {QStringLiteral("User 1"), column(rs, "UserField1").StringValue()},
        {QStringLiteral("User 2"), column(rs, "UserField2").StringValue()},
        {QStringLiteral("User 3"), column(rs, "UserField3").StringValue()},
        {QStringLiteral("User 4"), column(rs, "UserField4").StringValue()},
        {QStringLiteral("User 5"), column(rs, "UserField5").StringValue()},
        {QStringLiteral("User 6"), column(rs, "UserField6").StringValue()},
    };
    const PushSettings& s = Settings();

    Vector down(0, 0, -1);
    Vector cable(1, 0, 0);
    const int64_t mode = s.RotationValues;
    // Mode 0 applies just the angles whose boxes are ticked, and the order of the turns matters
    // because rotations do not commute. RotationZ turns the cable vector alone.
    if (mode == 0) {
        if (s.Loc3DRotX) {
            down.RotateAlongXAxis(-rotX);
            cable.RotateAlongXAxis(-rotX);
        }
        if (s.Loc3DRotY) {
            down.RotateAlongZAxis(-rotY);
            cable.RotateAlongZAxis(-rotY);
        }
        if (s.Loc3DRotZ)
            cable.RotateAlongZAxis(-rotZ);
        for (Vector* v : {&down, &cable}) {
            v->x = FormatValue(v->x);
            v->y = FormatValue(v->y);
            v->z = FormatValue(v->z);
        }
    } else if (mode == 1) {
        // Here the three angles apply whatever the boxes say; the boxes decide further down which
        // components are sent.
        for (Vector* v : {&down, &cable}) {
            v->RotateAlongZAxis(rotZ);
            v->RotateAlongYAxis(rotY);
            v->RotateAlongXAxis(-rotX);
            v->x = roundUp(v->x);
            v->y = roundUp(v->y);
            v->z = roundUp(v->z);
        }
    } else if (mode == 2) {
        down = Vector(rotX, rotY, rotZ);
    } else if (mode == 3) {
        cable = Vector(rotX, rotY, rotZ);
    }

    // A unit outside these four is taken as inches already. With 1000 mm and a scale of 1.5, 39.37
    // inches are cut to 39 and 58.5 then to 58; scaling first would give 59.
    auto inches = [&s](double v) {
        if (s.Units == QLatin1String("mm"))
            v = modUnitConversion::MillimetresToInches(v);
        else if (s.Units == QLatin1String("cm"))
            v = modUnitConversion::CentimetresToInches(v);
        else if (s.Units == QLatin1String("Meters"))
            v = modUnitConversion::MetresToInches(v);
        else if (s.Units == QLatin1String("Feet"))
            v = modUnitConversion::FeetToInches(v);
        // Whole inches first, then the scale, each cut toward zero.
        return whole(double(whole(v)) * s.Scale);
    };
    const int64_t x = inches(locX), y = inches(locY), z = inches(locZ);
    // Lets either 2D axis draw on any of the three converted locations. An unknown source gives 0,
    // so the command still goes out.
    auto axis = [&](const QString& source) {
        if (source == QLatin1String("Location Y"))
            return y;
        if (source == QLatin1String("Location Z"))
            return z;
        return source == QLatin1String("Location X") ? x : int64_t(0);
    };

    if (s.Loc3DX)
        append(PatchCommand3DLocationX(channel, x));
    if (s.Loc3DY)
        append(PatchCommand3DLocationY(channel, y));
    if (s.Loc3DZ)
        append(PatchCommand3DLocationZ(channel, z));
    // With Default2D off and a LayoutIndex of 2 or less, neither branch runs and no 2D position is
    // sent.
    if (s.Default2D) {
        if (s.Loc2DX)
            append(PatchCommand2DLocationX(channel, axis(s.Loc2DXSource)));
        if (s.Loc2DY)
            append(PatchCommand2DLocationY(channel, axis(s.Loc2DYSource)));
    } else if (s.LayoutIndex > 2) {
        if (s.Loc2DX)
            append(PatchCommandLayoutMovementX(channel, axis(s.Loc2DXSource), s.LayoutIndex));
        if (s.Loc2DY)
            append(PatchCommandLayoutMovementY(channel, axis(s.Loc2DYSource), s.LayoutIndex));
    }
    // Modes 0 and 1 send both vectors, mode 2 the down vector alone and mode 3 the cable vector
    // alone; another mode sends neither. Each box picks the component of its own axis.
    if (mode == 0 || mode == 1 || mode == 2) {
        if (s.Loc3DRotZ)
            append(PatchCommandDownVectorZ(channel, down.z));
        if (s.Loc3DRotY)
            append(PatchCommandDownVectorY(channel, down.y));
        if (s.Loc3DRotX)
            append(PatchCommandDownVectorX(channel, down.x));
    }
    if (mode == 0 || mode == 1 || mode == 3) {
        if (s.Loc3DRotZ)
            append(PatchCommandCableVectorZ(channel, cable.z));
        if (s.Loc3DRotY)
            append(PatchCommandCableVectorY(channel, cable.y));
        if (s.Loc3DRotX)
            append(PatchCommandCableVectorX(channel, cable.x));
    }
    // Universe 1, address 101 is handed over as 0 and 101. A 0 in either column counts as not
    // patched: nothing is noted, so a later row of the channel can still get the full set.
    if (s.SetControlAddress && universe > 0 && address > 0) {
        append(PatchCommandAddress(channel, universe - 1, address, false));
        noteAddressCommand(channel, false);
    }
    if (s.SetDimmerAddress && dimmerUniverse > 0 && dimmerAddress > 0) {
        append(PatchCommandDimmerAddress(channel, dimmerUniverse - 1, dimmerAddress, false));
        noteAddressCommand(channel, true);
    }
    // An unticked box, an unknown field name and a blank column all end as an empty text, which
    // sends no command.
    const QString location = s.LocationText ? labels.value(s.LocationTextField) : QString();
    if (!location.isEmpty())
        append(PatchCommandPosition(channel, location));
    const QString tag = s.TagText ? labels.value(s.TagTextField) : QString();
    if (!tag.isEmpty())
        append(PatchCommandTags(channel, tag));
    const QString note = s.NoteText ? labels.value(s.NoteTextField) : QString();
    if (!note.isEmpty())
        append(PatchCommandNote(channel, note));
}

// False means the row still needs ProcessFixture: the channel has no noted command of a matching
// kind, or the row has no address above 0 for it. Added points are not noted, so the maps keep
// pointing at the commands from ProcessFixture.
bool dlogVx76AEProgress::MultiPatch(RecordSet& rs)
{
    const int64_t channel = column(rs, "Channel").IntegerValue();
    const int64_t address = column(rs, "DMXAddress").IntegerValue();
    const int64_t universe = column(rs, "DMXUniverse").IntegerValue();
    const int64_t dimmerAddress = column(rs, "IntensityDMXAddress").IntegerValue();
    const int64_t dimmerUniverse = column(rs, "IntensityDMXUniverse").IntegerValue();
    const auto addresses = mAddressCommands.constFind(channel);
    const auto dimmers = mDimmerCommands.constFind(channel);
    const int firstAddress = addresses == mAddressCommands.cend() ? -1 : addresses->front();
    const int firstDimmer = dimmers == mDimmerCommands.cend() ? -1 : dimmers->front();
    // Only the address decides whether a further point is added, not its universe.
    const bool addAddress = firstAddress >= 0 && address > 0;
    const bool addDimmer = firstDimmer >= 0 && dimmerAddress > 0;
    // The added points follow the order of the commands they extend.
    const bool dimmerFirst = addAddress && addDimmer && firstDimmer < firstAddress;
    auto addOne = [&](bool dimmer) {
        if (dimmer)
            append(modVx76Commands::PatchDimmerAddressCommand(channel, dimmerUniverse - 1, dimmerAddress, true));
        else
            append(modVx76Commands::PatchAddressCommand(channel, universe - 1, address, true));
    };
    // ProcessFixture appends the address before the dimmer, so a dimmer can lead only across rows:
    // a first row with just a dimmer address may leave it at 4, a second with just a control
    // address puts that at 9, and a third with both then adds its dimmer point first.
    if (dimmerFirst) {
        addOne(true);
        addOne(false);
    } else {
        if (addAddress)
            addOne(false);
        if (addDimmer)
            addOne(true);
    }
    return addAddress || addDimmer;
}

bool dlogVx76AEProgress::MultiPatch1(RecordSet& rs)
{
    const int64_t channel = column(rs, "Channel").IntegerValue();
    const int64_t address = column(rs, "DMXAddress").IntegerValue();
    const int64_t dimmerAddress = column(rs, "IntensityDMXAddress").IntegerValue();
    bool extended = false;
    if (address > 0)
        for (int index : mAddressCommands.value(channel)) {
            mAE_Array[index] += QStringLiteral(" + ") + QString::number(address);
            extended = true;
        }
    if (dimmerAddress > 0)
        for (int index : mDimmerCommands.value(channel)) {
            mAE_Array[index] += QStringLiteral(" + ") + QString::number(dimmerAddress);
            extended = true;
        }
    return extended;
}
