#pragma once

#include "app/AppTestFixture.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/widgets/RibbonCanvas.h"
#include "support/MenuChoice.h"

#include <QAction>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

// A list's lines as one text, for a failure message.
inline std::string text(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// The program as main() installs it, and the show window the user opens from
// its launch window; the show closes without asking at the end.
class InstalledFixture : public AppTestFixture {
public:
    // The first column of a select over the window's show, a row each.
    QStringList column(windMain& w, const QString& select)
    {
        QStringList out;
        auto rs = w.ShowDB()->SQLSelect(select);
        EXPECT_TRUE(rs) << select.toStdString();
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    }
    // Runs a script from the Scripts menu, as the user picks it.
    void runScript(windMain& w, const QString& file)
    {
        QString item;
        for (QAction* a : w.menuBar()->findChildren<QAction*>())
            if (a->text().remove(QLatin1Char('&')) == file)
                item = a->objectName();
        ASSERT_FALSE(item.isEmpty()) << file.toStdString();
        ASSERT_TRUE(ChooseFromMenuBar(w, item));
    }

protected:
    using Fill = std::function<void(const std::shared_ptr<SQLiteDatabase>&)>;

    void TearDown() override
    {
        closeDocument();
        AppTestFixture::TearDown();
    }
    void closeDocument()
    {
        if (app.mDocument) {
            app.mDocument->SetContentsChanged(false);
            app.mDocument->close();
        }
        app.mScriptArray.clear();
    }

    // A saved show in the user's folder (New Show, Save As) holding the
    // statements' rows and what `fill` stores.
    QString storedShow(const QString& name, const QStringList& statements, const Fill& fill = {})
    {
        const QString path = makeSavedShow(name);
        auto db = SQLiteDatabase::create(path);
        EXPECT_TRUE(db->Connect());
        for (const QString& statement : statements)
            EXPECT_TRUE(db->SQLExecute(statement)) << statement.toStdString();
        if (fill)
            fill(db);
        db->Close();
        return path;
    }

    // Load Show on the launch window answered with `path`, or New Show without
    // one; the show window on screen and active, as the user works in it.
    windMain* openFromLaunchWindow(const QString& path = {})
    {
        if (!path.isEmpty())
            prompts.answerFile(path);
        windLaunch* launch = launchWindow();
        EXPECT_TRUE(launch);
        if (!launch)
            return nullptr;
        QTest::mouseClick(path.isEmpty() ? launch->pushNew() : launch->pushLoad(), Qt::LeftButton);
        windMain* window = app.mDocument;
        EXPECT_TRUE(window && window->isVisible());
        if (!window)
            return nullptr;
        window->resize(1400, 900);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    // A saved show holding the statements' rows and what `fill` stores, opened
    // with Load Show and brought to the ribbon's tab; `afterStart` runs once the
    // program has started, before the show is made.
    windMain* openStoredShow(const QStringList& statements, int tab, const Fill& fill = {},
                             const std::function<void()>& afterStart = {})
    {
        start();
        if (afterStart)
            afterStart();
        windMain* window = openFromLaunchWindow(storedShow(QStringLiteral("Stored.orv"), statements, fill));
        prompts.clear();
        if (window && tab > 0)
            QTest::mouseClick(window->ribbMain(), Qt::LeftButton, {}, window->ribbMain()->TabRect(tab).center());
        return window;
    }
};
