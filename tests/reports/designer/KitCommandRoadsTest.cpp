#include "../InstalledReportKit.h"
#include "../UserSteps.h"
#include "DesignerWindowFixture.h"

#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/designer/ccPAF_Scroller.h"
#include "reports/kit/designer/tbMain.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"
#include "support/X11Keys.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

// The report kit's own designer window (the one File > New Window opens from
// the program's designer), with the dialogs start-up installs: its commands
// that the program's window does not have, chosen from its menu bar and its
// toolbar.

using namespace designwintest;

namespace {

class KitCommandRoads : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        kit = std::make_unique<InstalledReportKit>();
        window->resize(1000, 760);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        // Deleting a window may delete other top-level widgets with it.
        QList<QPointer<QWidget>> others;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window.get() && dynamic_cast<winReportDesigner*>(top))
                others << top;
        for (const QPointer<QWidget>& other : others)
            delete other.data();
        DesignerWindowFixture::TearDown();
        kit.reset();
    }
    void Choose(const char* menu, const char* item)
    {
        usersteps::ChooseFromMenuBar(window.get(), *window->Menus(), QString::fromLatin1(menu), QString::fromLatin1(item));
    }
    void Click(const char* button)
    {
        QAction* action = FindToolItemByName(window->tbMain1(), QString::fromLatin1(button));
        ASSERT_TRUE(action) << button;
        QWidget* widget = window->tbMain1()->widgetForAction(action);
        ASSERT_TRUE(widget && widget->isEnabled()) << button;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    std::unique_ptr<InstalledReportKit> kit;

    static QList<winReportDesigner*> OtherWindows(const winReportDesigner* than)
    {
        QList<winReportDesigner*> out;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* kit = dynamic_cast<winReportDesigner*>(top); kit && kit != than && kit->isVisible())
                out << kit;
        return out;
    }
};

// File > Connect and the Connect button show the connection window; Escape
// there leaves the designer unconnected.
TEST_F(KitCommandRoads, ConnectFromTheMenuOrTheToolbarShowsTheConnectionWindow)
{
    for (const bool fromMenu : {true, false}) {
        QStringList seen;
        usersteps::WhenModal modal([&](QWidget* w) {
            seen << w->objectName();
            X11Keys::Click(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        });
        if (fromMenu)
            Choose("FileMenu", "FileConnect");
        else
            Click("Connect");
        EXPECT_EQ(seen, QStringList{"winDBConnection"}) << fromMenu;
        EXPECT_FALSE(modal.leftOpen());
        EXPECT_FALSE(Designer().oDBWrapper);
    }
}

// New (menu, once a schema is read) and the New Report button each open one
// more empty kit window; this one keeps its connection.
TEST_F(KitCommandRoads, NewFromTheMenuOrTheToolbarOpensAnEmptyKitWindow)
{
    Connect();
    window->UpdateToolbar();
    Choose("FileMenu", "FileNew");
    ASSERT_EQ(OtherWindows(window.get()).size(), 1);
    Click("NewReport");
    const auto others = OtherWindows(window.get());
    ASSERT_EQ(others.size(), 2);
    for (winReportDesigner* other : others)
        EXPECT_FALSE(other->ctlDesigner()->oDBWrapper);
    EXPECT_TRUE(Designer().oDBWrapper);
}

// Edit > Preferences: what the user types and picks reaches the store's memory
// at once, Cancel undoes none of it, and OK writes the file and hands the
// password to the credential store.
TEST_F(KitCommandRoads, PreferencesReachTheStoreAtOnceAndItsFileOnOK)
{
    {
        usersteps::WhenModal cancel([&](QWidget* w) {
            auto* user = w->findChild<QLineEdit*>("txtServerUserName");
            auto* password = w->findChild<QLineEdit*>("txtServerPassword");
            auto* type = w->findChild<QComboBox*>("pmConnectionType");
            auto* secure = w->findChild<QCheckBox*>("chkUseSecureConnection");
            auto* sort = w->findChild<QCheckBox*>("chkSortDBColumns");
            ASSERT_TRUE(user && password && type && secure && sort);
            QTest::keyClicks(user, "programmer@example.org");
            QTest::keyClicks(password, "s3cret");
            QTest::mouseClick(secure, Qt::LeftButton, Qt::NoModifier, QPoint(8, secure->height() / 2));
            ASSERT_TRUE(type->isEnabled());
            type->setFocus();
            // Down from the last row stays there; Up goes to "TLS v1.1".
            X11Keys::Click(type, Qt::Key_Up);
            QTest::mouseClick(sort, Qt::LeftButton, Qt::NoModifier, QPoint(8, sort->height() / 2));
            QTest::mouseClick(w->findChild<QPushButton*>("pbRight"), Qt::LeftButton);
        });
        Choose("EditMenu", "ToolsPreferences");
        ASSERT_TRUE(cancel.done());
    }
    EXPECT_EQ(PreferencesModule::GetPref("ConnectionType").toLongLong(), 4);
    EXPECT_EQ(PreferencesModule::GetPref("ServerUserName").toString(), "programmer@example.org");
    EXPECT_TRUE(PreferencesModule::GetPref("EMailSecureConnection").toBool());
    // The sort box starts ticked in an empty store: the click unticked it.
    EXPECT_TRUE(PreferencesModule::GetPref("DontSortFieldnames").toBool());
    EXPECT_FALSE(QFile::exists(PreferencesModule::PrefsFile().NativePath()));
    QString stored;
    EXPECT_NE(credentials.Read(PreferencesModule::ServerPasswordKey(), stored), CredentialStore::Result::Ok);

    usersteps::WhenModal ok([&](QWidget* w) {
        EXPECT_EQ(w->findChild<QLineEdit*>("txtServerPassword")->text(), "s3cret");
        QTest::mouseClick(w->findChild<QPushButton*>("pbLeft"), Qt::LeftButton);
    });
    Choose("EditMenu", "ToolsPreferences");
    ASSERT_TRUE(ok.done());
    EXPECT_FALSE(ok.leftOpen());
    QFile file(PreferencesModule::PrefsFile().NativePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("programmer@example.org"));
    EXPECT_FALSE(text.contains("ServerPassword"));
    ASSERT_EQ(credentials.Read(PreferencesModule::ServerPasswordKey(), stored), CredentialStore::Result::Ok);
    EXPECT_EQ(stored, "s3cret");
}

// File > Schema Zapper empties the stored schema of the template chosen.
TEST_F(KitCommandRoads, TheSchemaZapperFromTheMenuEmptiesTheChosenTemplatesSchema)
{
    const QString path = dir.filePath("zap.doriza_report");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"Name": "Rig", "DBInfo": {"Tables": [1]}})");
    file.close();
    prompts.answerFile(path);
    Choose("FileMenu", "FileSchemaZapper");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject zapped = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(zapped["DBInfo"].toObject(), QJsonObject());
    EXPECT_EQ(zapped["Name"].toString(), "Rig");
}

// Window > Minimize and Window > Zoom act on the window; Zoom again restores it.
TEST_F(KitCommandRoads, MinimizeAndZoomActOnTheWindow)
{
    Choose("WindowMenu", "WindowZoom");
    EXPECT_TRUE(usersteps::Until([this] { return window->isMaximized(); }));
    Choose("WindowMenu", "WindowZoom");
    EXPECT_TRUE(usersteps::Until([this] { return !window->isMaximized(); }));
    Choose("WindowMenu", "WindowMinimize");
    EXPECT_TRUE(usersteps::Until([this] { return window->isMinimized(); }));
}

// A data source with a view: a click on the "Views" folder's triangle lists
// the view, one on the view's lists its fields, and a field dragged from
// there lands in the body.
TEST_F(KitCommandRoads, AViewsFieldsAreListedAndDropIntoTheBody)
{
    const QString path = dstest::MakeDatabase(
        dir, "views.sqlite",
        {"CREATE TABLE Fixtures (Channel INTEGER, Position TEXT)", "CREATE VIEW Hung AS SELECT Channel FROM Fixtures"});
    Designer().NewConnection(dstest::Connect(path));
    AlternatingList& list = *Designer().Scroller()->lbSchema();
    usersteps::ToggleFolder(list, usersteps::RowOf(list, "Views"));
    const int64_t view = usersteps::RowOf(list, "Hung");
    ASSERT_GE(view, 0);
    usersteps::ToggleFolder(list, view, 1);
    ASSERT_TRUE(list.Expanded(view));
    const int64_t field = usersteps::RowOf(list, "Channel");
    std::unique_ptr<QMimeData> drag = list.DragData(field);
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->text(), "Hung.Channel");

    PAF_PrintKit::DesignCanvas& canvas = Canvas();
    canvas.AdjustBands();
    std::shared_ptr<PAF_PrintKit::PrintBand> body;
    for (const auto& band : canvas.aroBands)
        if (band->BandType == "Body")
            body = band;
    ASSERT_TRUE(body);
    const size_t before = body->Items()->size();
    const QPoint at(int(canvas.xOrigin + canvas.iPageXOffset + body->Left + 200),
                    int(canvas.yOrigin + canvas.iPageYOffset + body->Top + 10 * body->Index + 2));
    ASSERT_TRUE(usersteps::Drop(&canvas, *drag, at));
    ASSERT_EQ(body->Items()->size(), before + 1);
    const auto* added = dynamic_cast<PAF_PrintKit::PrintField*>(body->Items()->back().get());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Data, "Hung.Channel");
}

} // namespace
