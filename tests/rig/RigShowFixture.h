#pragma once

#include "app/App.h"
#include "commands/CommandHistory.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/preferences/modPreferences.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "rig/view/cntRigData.h"
#include "support/ShowWindowFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <gtest/gtest.h>

// A new show's window with the real rig data view, prompts scripted; the
// window closes without asking at the end. Fixtures are written straight into
// the show, then the patch state and the list are rebuilt.
class RigShowTest : public ShowWindowTest {
protected:
    cntRigData& view() { return *window->RigDataView(); }
    ListSheet& grid() { return *view().listFixture(); }
    SQLiteDatabase& show() { return *window->ShowDB(); }

    void sql(const QString& text) { ASSERT_TRUE(show().SQLExecute(text)) << show().ErrorMessage().toStdString(); }

    // Inserts a row with the given columns and values.
    void fixture(const QStringList& columns, const QVariantList& values)
    {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        auto insert
            = show().Prepare(QStringLiteral("INSERT INTO Fixtures (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')));
        ASSERT_TRUE(insert);
        ASSERT_TRUE(insert->SQLExecute(values)) << show().ErrorMessage().toStdString();
    }
    // A patched fixture in a system, universe and address with a footprint.
    void patched(const QString& uuid, qint64 system, qint64 universe, qint64 address, qint64 slots, qint64 channel = 0)
    {
        fixture({"UUID", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans", "Channel", "ChangedFields"},
                {uuid, system, universe, address, slots, channel, QString()});
    }
    // Rebuilds the patch state and the list, then runs the address check.
    void refresh()
    {
        window->LoadPatchedUniverseArray();
        view().UpdateFixtureList();
        view().UpdateDMXAddressColumn();
    }
    void columns(const QString& list)
    {
        view().SetCurrentColumnsFromString(list);
        view().SetNumColumns(false);
    }
    QString cell(int64_t row, const QString& column) { return grid().CellText(row, view().GetFixturesListColumnByName(column)); }
    bool red(int64_t row, const QString& column)
    {
        auto style = grid().CellStyle(row, view().GetFixturesListColumnByName(column));
        return style && style->HasBackColor && style->BackColor == QColor(255, 0, 0);
    }
    QStringList uuids()
    {
        QStringList out;
        for (int64_t r = 0; r < grid().Rows(); ++r)
            out << grid().RowTag(r).toString();
        return out;
    }
};
