#pragma once

// The program's report designer on a temporary show: a current show window,
// a prepared rig_data report database, template files in a folder of the
// test's own, scripted prompts and the kit's dialog table reset. Windows the
// tests open are found among the top-level widgets and deleted at the end.

#include "../engine/EngineFixture.h"
#include "../preview/PreviewSupport.h"
#include "../reportdb/ReportDBTestSupport.h"

#include "platform/prompts/ScriptedPrompts.h"
#include "platform/desktop/SystemLinks.h"
#include "reports/ORV_DesignerCC.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/preview/PreviewCC.h"
#include "reports/reportdb/ORV_ReportDB.h"
#include "reports/winReportDesignerORV.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProgressBar>

namespace orvdesignertest {

class OrvDesignerTest : public ReportDBTest {
protected:
    void SetUp() override
    {
        ReportDBTest::SetUp();
        PreferencesModule::SetAppName(QStringLiteral("orvane"));
        ReportKitDialogs::ResetAll();
        document = std::make_unique<ReportDBDocument>(show);
        folder = dir.filePath("templates");
        QDir().mkpath(folder);
        SystemLinks::SetOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        Insert(show, "Fixtures", {{"rowID", 1}, {"UUID", "F1"}, {"Channel", 101}, {"FixtureType", "Spot"}});
        Insert(show, "Fixtures", {{"rowID", 2}, {"UUID", "F2"}, {"Channel", 102}, {"FixtureType", "Spot"}});
    }
    void TearDown() override
    {
        // Deleting a window may delete other top-level widgets with it.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<winReportDesigner*>(w))
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        SystemLinks::SetOpener(nullptr);
        ReportKitDialogs::ResetAll();
        document.reset();
        ReportDBTest::TearDown();
    }

    // A report database of the type, filled from the show as the reports
    // view fills it.
    static ORV_ReportDB::IReportDBFilePtr Prepared(const QString& type = QStringLiteral("rig_data"))
    {
        ORV_ReportDB::IReportDBFilePtr db = ORV_ReportDB::NewReportDB(type, false);
        EXPECT_TRUE(db);
        if (db) {
            db->SetConsoleDataFormat(3);
            db->PrepareReportDB();
        }
        return db;
    }
    // A template that lists the fixtures' channels, of the given report type
    // ("orv_data" left out for a null type).
    static QJsonObject ChannelTemplate(const QString& type = QStringLiteral("rig_data"), const QJsonObject& orvData = {})
    {
        QJsonObject t = enginetest::Template({enginetest::Band("Body", 0, {enginetest::Field("c", "Fixtures.Channel")})},
                                             {{"Name", "Rig"}, {"Connection", QJsonObject{{"db", "sqlite"}, {"dbFile", ""}}}});
        if (!type.isNull()) {
            QJsonObject data
                = orvData.isEmpty() ? QJsonObject{{"report_type", type}, {"orv_version", 1.4}, {"orv_settings", ""}} : orvData;
            t.insert("orv_data", data);
        }
        return t;
    }
    // A template with a "Header" band (the text "Rig") over the body that
    // lists the channels.
    static QJsonObject RigTemplate()
    {
        QJsonObject t = ChannelTemplate();
        t["Bands"] = QJsonArray{enginetest::Band("Header", 0, {enginetest::Text("title", "Rig")}),
                                enginetest::Band("Body", 20, {enginetest::Field("c", "Fixtures.Channel")})};
        return t;
    }
    QString WriteTemplate(const QString& name, const QJsonObject& body)
    {
        const QString path = folder + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(body).toJson());
        return path;
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A window on a prepared database, with the template when one is given.
    winReportDesignerORV* Open(const QString& templatePath = QString(), const QString& type = QStringLiteral("rig_data"))
    {
        winReportDesignerORV* w = winReportDesignerORV::openDesigner(
            Prepared(type), templatePath.isEmpty() ? FolderItem() : FolderItem(templatePath));
        EXPECT_TRUE(w);
        return w;
    }
    static PAF_PrintKit::DesignCanvas& Canvas(winReportDesignerORV* w) { return *w->ctlDesigner()->GetDesigner(); }
    // One recorded edit, as resizing a band makes it.
    static void ResizeBand(winReportDesignerORV* w)
    {
        Canvas(w).UndoAdd(QStringLiteral("Resize Band"));
        Canvas(w).aroBands[2]->Height += 10;
        w->UpdateToolbar();
    }
    // Runs the template and waits for the preview's end.
    static bool RunToEnd(winReportDesignerORV* w)
    {
        w->HandleRun();
        return previewtest::WaitFor([w] { return !w->pwStatus()->isVisible(); }, 20000);
    }
    static QList<winReportDesigner*> KitWindows()
    {
        QList<winReportDesigner*> out;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* kit = dynamic_cast<winReportDesigner*>(widget); kit && !dynamic_cast<winReportDesignerORV*>(widget))
                out << kit;
        return out;
    }

    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    std::unique_ptr<ReportDBDocument> document;
    QString folder;
    QList<QUrl> opened;
};

} // namespace orvdesignertest
