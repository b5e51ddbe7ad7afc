#pragma once

// The report page on a temporary show: a show window that records the
// ribbon's report switches and answers the dialogs it is asked for, a program
// folder of the test's own with its "Report Layout Templates", scripted
// prompts and a captured log.

#include "reports/reportdb/ReportDBTestSupport.h"

#include "platform/prompts/ScriptedPrompts.h"
#include "reports/ReportTemplateFolder.h"
#include "reports/cntReportPreview.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/preview/PreviewCC_PlusCode.h"
#include "reports/preview/PreviewSupport.h"
#include "reports/winReportDesignerORV.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

class PageDocument : public ReportDBDocument {
public:
    using ReportDBDocument::ReportDBDocument;

    void SetReportPrintEnable(bool enable) override { record("Print", enable); }
    void SetReportSaveAsPDFEnable(bool enable) override { record("PDF", enable); }
    void SetReportRefreshEnable(bool enable) override { record("Refresh", enable); }
    void SetReportEditTemplateEnable(bool enable) override { record("Editor", enable); }
    int64_t GetConsoleDataFormat() const override { return consoleFormat; }
    QVariant OpenDialog(const QString& dialogClass, const QVariantList& args) override
    {
        dialogsAsked << dialogClass + "(" + args.value(0).toString() + ")";
        return dialogAnswer;
    }

    QStringList switches;
    QMap<QString, bool> enabled{{"Print", true}, {"PDF", true}, {"Refresh", true}, {"Editor", true}};
    QStringList dialogsAsked;
    QVariant dialogAnswer;
    int64_t consoleFormat = 3;

private:
    void record(const QString& button, bool enable)
    {
        switches << button + (enable ? " on" : " off");
        enabled[button] = enable;
    }
};

class ReportPageTest : public ReportDBTest {
protected:
    void SetUp() override
    {
        ReportDBTest::SetUp();
        ReportKitDialogs::ResetAll();
        document = std::make_unique<PageDocument>(show);
        programFolder = dir.filePath("program");
        QDir().mkpath(programFolder);
        ReportTemplateFolder::SetProgramFolder(programFolder);
        templates = programFolder + "/Report Layout Templates";
        page = std::make_unique<cntReportPreview>();
    }
    void TearDown() override
    {
        page.reset();
        for (winReportDesignerORV* w : Designers())
            delete w;
        document.reset();
        ReportTemplateFolder::SetProgramFolder(QString());
        ReportKitDialogs::ResetAll();
        ReportDBTest::TearDown();
    }

    // The list as the user sees it, separators as "separator".
    QStringList ListTexts() const
    {
        QStringList out;
        for (int i = 0; i < page->popmReport->count(); ++i) {
            const bool separator = page->popmReport->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator";
            out << (separator ? QString("separator") : page->popmReport->itemText(i));
        }
        return out;
    }
    // Writes a template file under the template folder.
    QString WriteFile(const QString& relativePath, const QByteArray& content)
    {
        const QString path = templates + "/" + relativePath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    static QByteArray TemplateJSON(const QString& reportType, QJsonObject body = {})
    {
        if (!reportType.isNull())
            body.insert("orv_data", QJsonObject{{"report_type", reportType}, {"orv_version", 1}, {"orv_settings", ""}});
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    }
    void AddShowTemplate(const QString& name, const QString& uuid, const QString& data = "{}")
    {
        Insert(show, "ReportTemplates",
               {{"Template_Name", name}, {"Template_Type", ""}, {"Template_Data", data}, {"UUID", uuid}});
    }
    // Chooses the entry with this text, as the user does.
    void Choose(const QString& text)
    {
        const int index = page->popmReport->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        page->popmReport->setCurrentIndex(index);
    }
    bool WaitForPreparation(int timeoutMs = 20000)
    {
        return previewtest::WaitFor([this] { return !page->IsPreparing(); }, timeoutMs);
    }
    static QList<winReportDesignerORV*> Designers()
    {
        QList<winReportDesignerORV*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<winReportDesignerORV*>(w))
                out << d;
        return out;
    }
    bool AllEnabled() const { return page->popmReport->isEnabled() && !document->enabled.values().contains(false); }
    // The page once a run, a refusal or a designer hand-over is over: the popup,
    // refresh and the template editor on, print and PDF only while the preview
    // shows a document with pages.
    bool Usable() const
    {
        const RKT_Doriza::DocumentPtr shown = page->prevPreview->ctlViewer->Document();
        const bool pages = shown && shown->PageCount() > 0;
        return page->popmReport->isEnabled() && document->enabled.value("Refresh") && document->enabled.value("Editor")
               && document->enabled.value("Print") == pages && document->enabled.value("PDF") == pages;
    }

    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    std::unique_ptr<PageDocument> document;
    QString programFolder;
    QString templates;
    std::unique_ptr<cntReportPreview> page;
};
