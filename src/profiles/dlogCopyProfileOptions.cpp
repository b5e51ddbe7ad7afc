/*
 * Lets the user pick a manufacturer and one of its library profiles, and hands back the options
 * text stored in that profile. The manufacturer popup drives the profile popup through the
 * connection made in the constructor, so ShowDialog has just the first one to fill. The profile
 * itself is fetched by name after OK, once the modal loop has ended.
 */
#include "profiles/dlogCopyProfileOptions.h"

#include "common/modMessages.h"
#include "profiles/ProfilePopups.h"
#include "records/CFixtureProfile.h"
#include "records/ProfileCacheTools.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

dlogCopyProfileOptions::dlogCopyProfileOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogCopyProfileOptions"));
    setWindowTitle(QStringLiteral("Copy Profile Options"));
    setFixedSize(400, 130);
    setModal(true);
    auto row = [this](const char* labelName, const QString& caption, const char* popupName, int y) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(labelName));
        l->setGeometry(20, y + 2, 100, 20);
        auto* p = new QComboBox(this);
        p->setObjectName(QString::fromLatin1(popupName));
        p->setGeometry(125, y, 255, 24);
        return p;
    };
    popmManufacturer = row("StaticText1", QStringLiteral("Manufacturer :"), "popmManufacturer", 16);
    popmProfile = row("StaticText2", QStringLiteral("Profile :"), "popmProfile", 50);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(210, 92, 80, 26);
    pushCancel->setAutoDefault(false);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(300, 92, 80, 26);
    pushOK->setAutoDefault(false);
    connect(pushOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(pushCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Made here, before ShowDialog fills the manufacturer popup, so an index change caused by the
    // filling refreshes the profile list as well as one made by the user.
    connect(popmManufacturer, &QComboBox::currentIndexChanged, this,
            [this] { ProfilePopups::FillProfileNamePopup(popmManufacturer->currentText(), popmProfile, QString()); });
    modMessages::SwapButtonPositions(pushOK, pushCancel);
}

QString dlogCopyProfileOptions::ShowDialog()
{
    ProfilePopups::FillManufacturerPopup(popmManufacturer, QString());
    if (exec() != QDialog::Accepted)
        return {};
    const std::unique_ptr<CFixtureProfile> profile = ProfileCacheTools::GetProfileForName(popmProfile->currentText());
    // The fetched profile lives until this function returns; the text goes out by value and so
    // outlives it.
    return profile ? profile->Options_ProfileOptions : QString();
}
