/*
 * Gives tests a fresh DesignerCC whose prompts and dialogs are scripted, plus small builders for
 * the JSON of templates, bands and text items. SetUp clears the shared style and dialog state
 * before it builds the designer, and TearDown drops the designer before clearing that state again.
 * A test can make a database with MakeShowData, hand its path to ConnectTo, and then read the
 * canvas, titles or toolbarUpdates.
 */
#pragma once

#include "../datasource/DataSourceFixture.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/designer/DesignerCC.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace designertest {

inline QString Text(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }

inline QString Base64(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

// A template that opens against an empty in-memory database: its "Connection" names no kind.
inline QJsonObject Template(const QJsonObject& sections = {})
{
    QJsonObject t = sections;
    // A caller's own "Connection" is kept; the empty one goes in just where none was passed.
    if (!t.contains("Connection"))
        t.insert("Connection", QJsonObject());
    return t;
}

inline QJsonObject Band(const char* type, double top, double height, const QJsonArray& items = {}, int index = 0)
{
    return QJsonObject{{"type", type}, {"top", top}, {"height", height}, {"index", index}, {"Items", items}};
}

inline QJsonObject TextItem(const char* uid, double left, double top, const char* data = "x")
{
    return QJsonObject{{"type", "text"}, {"uid", uid}, {"data", data}, {"position", QJsonArray{left, top, 60, 14}}};
}

// A designer with scripted prompts and dialog table, and the events it raised.
class DesignerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        PAF_PrintKit::DiscardStyles();
        ReportKitDialogs::ResetAll();
        designer = std::make_unique<DesignerCC>();
        // Hooked up after construction, so whatever the constructor raises is not counted in
        // titles or toolbarUpdates.
        designer->TitleChange = [this](const QString& title) { titles << title; };
        designer->PerformUpdateToolbar = [this] { ++toolbarUpdates; };
    }
    void TearDown() override
    {
        // titles and toolbarUpdates are declared after designer and would die before it; dropping
        // the designer here keeps its callbacks from reaching dead members.
        designer.reset();
        ReportKitDialogs::ResetAll();
        PAF_PrintKit::DiscardStyles();
    }

    PAF_PrintKit::DesignCanvas& Canvas() { return *designer->GetDesigner(); }
    PAF_PrintKit::BandList& Bands() { return Canvas().aroBands; }

    // A SQLite file with a table Fixtures(Channel, Position) holding `rows` rows.
    QString MakeShowData(int rows = 3)
    {
        QStringList statements{"CREATE TABLE Fixtures (Channel INTEGER, Position TEXT)"};
        // One arg call fills both %1 marks, so row 2 becomes (2, 'Truss 2'). With rows = 0 the
        // table exists but is empty.
        for (int i = 1; i <= rows; ++i)
            statements << QString("INSERT INTO Fixtures VALUES (%1, 'Truss %1')").arg(i);
        return dstest::MakeDatabase(dir, "show.sqlite", statements);
    }
    void ConnectTo(const QString& path) { designer->NewConnection(dstest::Connect(path)); }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    std::unique_ptr<DesignerCC> designer;
    QStringList titles;
    int toolbarUpdates = 0;
};

} // namespace designertest
