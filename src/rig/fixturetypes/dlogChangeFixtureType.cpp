/*
 * Lets the user narrow a choice from manufacturer to fixture profile to DMX mode and passes the
 * three texts to callbacks installed by the caller. A change in the first popup refills the
 * second, and a change in the second looks up the profile and refills the third. pushOK_Action
 * reads the popups, runs ChangeFixtureType and sets mUserConfirmed, which ShowDialog returns once
 * its modal loop ends. The callbacks therefore have to be set before ShowDialog is called.
 */
#include "rig/fixturetypes/dlogChangeFixtureType.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/controls/KEPopupMenu.h"
#include "common/modMessages.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/prompts/Prompts.h"
#include "profiles/library/ProfilePopups.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel* caption(QDialog* dialog, const char* name, const QString& text, Qt::Alignment alignment, const QRect& at)
{
    auto* label = new QLabel(text, dialog);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(at);
    return label;
}

KEPopupMenu* popup(QDialog* dialog, const char* name, int top)
{
    // The popup sits one pixel above the top of its caption, so a caption at 46 gets a popup at
    // 45. Its right edge, 132 + 199 = 331, lines up with that of the wide captions, 20 + 311.
    auto* menu = new KEPopupMenu(dialog);
    menu->setObjectName(QLatin1String(name));
    menu->setGeometry(132, top - 1, 199, 20);
    return menu;
}

} // namespace

dlogChangeFixtureType::dlogChangeFixtureType(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogChangeFixtureType"));
    setWindowTitle(QStringLiteral("Change Fixture Type"));
    // A sheet over the window that opens it.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(351, 214));

    Label1 = caption(this, "Label1", QStringLiteral("Choose Fixture Manufacturer and Type"), Qt::AlignHCenter,
                     QRect(20, 14, 311, 20));
    Label2 = caption(this, "Label2", QStringLiteral("Manufacturer :"), Qt::AlignRight, QRect(20, 46, 100, 20));
    popmManufacturer = popup(this, "popmManufacturer", 46);
    Label3 = caption(this, "Label3", QStringLiteral("Fixture :"), Qt::AlignRight, QRect(20, 78, 100, 20));
    popmFixture = popup(this, "popmFixture", 78);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(251, 174, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(159, 174, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);
    popmMode = popup(this, "popmMode", 110);
    Label4 = caption(this, "Label4", QStringLiteral("Mode :"), Qt::AlignRight, QRect(20, 110, 100, 20));
    Label5 = caption(this, "Label5", QStringLiteral("Configurable options will be set to defaults."), Qt::AlignHCenter,
                     QRect(20, 142, 311, 20));
    QFont small = Label5->font();
    small.setPointSize(10);
    Label5->setFont(small);

    connect(popmManufacturer, &KEPopupMenu::UserChanged, this, [this] { Action_ManufacturerPopup(); });
    connect(popmFixture, &KEPopupMenu::UserChanged, this, [this] { Action_FixturePopup(); });
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    // Escape and the close box reject, which leaves the show as it was.
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    // Runs last because it swaps the places of the two buttons, which must exist and have their
    // geometry by then.
    Event_Open();
}

void dlogChangeFixtureType::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

bool dlogChangeFixtureType::ShowDialog()
{
    // Held until the function returns, so it covers the filling of the popup as well as exec().
    ModalWorkGuard hold;
    ProfilePopups::FillManufacturerPopup(popmManufacturer, QString());
    exec();
    // The flag, not exec()'s result, is the answer. Nothing sets it back to false, hence one
    // dialog per use.
    return mUserConfirmed;
}

void dlogChangeFixtureType::Action_ManufacturerPopup()
{
    ProfilePopups::FillProfileNamePopup(popmManufacturer->currentData().toString(), popmFixture, QString());
}

void dlogChangeFixtureType::Action_FixturePopup()
{
    {
        // Emptied before the lookup, so that a profile that cannot be found leaves no mode of the
        // previous fixture behind; pushOK_Action then reads an empty mode and ChangeFixtureType
        // does nothing.
        const QSignalBlocker quiet(popmMode);
        popmMode->clear();
    }
    const QString fixtureType = popmFixture->currentIndex() >= 0 ? popmFixture->currentText() : QString();
    std::unique_ptr<CFixtureProfile> profile
        = ProfileCacheTools::GetProfileForManufacturerName(popmManufacturer->currentData().toString(), fixtureType);
    if (!profile) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to locate fixture profile."));
        return;
    }
    // An index into the popup, not a mode number, since unnamed slots are skipped. With names in
    // slots 1 and 3 only and slot 3 marked default, n = 3 adds the second item and selected
    // becomes 1. It stays -1 when no named mode is a default, and pushOK_Action reads a negative
    // index as an empty mode.
    int selected = -1;
    {
        const QSignalBlocker quiet(popmMode);
        for (int n = 1; n <= CFixtureProfile::kModes; ++n) {
            const QString name = profile->GetFieldValue(QStringLiteral("Control_DMXModeName%1").arg(n)).toString();
            if (name.isEmpty())
                continue;
            popmMode->addItem(name);
            // The last named default mode stays chosen.
            if (profile->GetFieldValue(QStringLiteral("Control_DMXModeDefault%1").arg(n)).toBool())
                selected = popmMode->count() - 1;
        }
    }
    popmMode->SetListIndexNoEvent(selected);
}

void dlogChangeFixtureType::ChangeFixtureType(const QString& manufacturer, const QString& fixtureType, const QString& mode)
{
    if (manufacturer.isEmpty() || fixtureType.isEmpty() || mode.isEmpty())
        return;
    // Evaluated left to right: an unset mApply counts as no change instead of being called, which
    // would throw std::bad_function_call, and mCopyProfile runs only after mApply has returned
    // true.
    if (mApply && mApply(manufacturer, fixtureType, mode) && mCopyProfile)
        mCopyProfile(fixtureType);
}

void dlogChangeFixtureType::pushOK_Action()
{
    const QString manufacturer = popmManufacturer->currentIndex() >= 0 ? popmManufacturer->currentData().toString() : QString();
    const QString fixtureType = popmFixture->currentIndex() >= 0 ? popmFixture->currentText() : QString();
    const QString mode = popmMode->currentIndex() >= 0 ? popmMode->currentText() : QString();
    ChangeFixtureType(manufacturer, fixtureType, mode);
    mUserConfirmed = true;
    accept();
}

void dlogChangeFixtureType::pushCancel_Action() { reject(); }
