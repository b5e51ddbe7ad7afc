#pragma once

#include "app/App.h"
#include "commands/CommandHistory.h"
#include "common/FileTypes.h"
#include "common/preferences/modPreferences.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/ProductionLinks.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/desktop/SystemLinks.h"
#include "production/dlogEmailPermission.h"
#include "production/dlogProductionInfo.h"

#include "support/ShowWindowFixture.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

// A new show's window with the production links installed, prompts scripted,
// today fixed at 15 April 2025 and links recorded instead of opened; the
// window closes without asking at the end.
class ProductionShowTest : public ShowWindowTest {
protected:
    QList<QUrl> opened;

    void SetUp() override
    {
        ResetProgramState();
        FileTypes::CreateAll();
        ProductionLinks::Install();
        dlogProductionInfo::SetClock([] { return QDateTime(QDate(2025, 4, 15), QTime(9, 0)); });
        SystemLinks::SetOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        openWindow();
        window->SetContentsChanged(false);
    }
    void TearDown() override
    {
        settle();
        closeWindow();
        SystemLinks::SetOpener({});
        dlogProductionInfo::SetClock({});
        ResetProgramState();
    }

    SQLiteDatabase& show() { return *window->ShowDB(); }
    void sql(const QString& text) { ASSERT_TRUE(show().SQLExecute(text)) << show().ErrorMessage().toStdString(); }
    // The first value of a select; "<no row>" without one.
    QString cell(const QString& select)
    {
        auto rs = show().SQLSelect(select);
        EXPECT_TRUE(rs) << show().ErrorMessage().toStdString();
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
    }
    // Runs what is due, closed dialogs going too.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new production information dialog over the window, shown without blocking.
    dlogProductionInfo* open()
    {
        settle();
        dlogProductionInfo* dialog = dlogProductionInfo::ImplicitInstance(window);
        EXPECT_TRUE(dialog);
        if (dialog)
            dialog->show();
        return dialog;
    }

    enum class Offer { DoNotEmail, Email };
    // Runs `action`; an e-mail offer that comes up meanwhile is answered.
    // Whether one came.
    bool offered(const std::function<void()>& action, Offer answer = Offer::DoNotEmail)
    {
        bool seen = false;
        QTimer::singleShot(0, [&seen, answer] {
            if (auto* offer = dynamic_cast<dlogEmailPermission*>(QApplication::activeModalWidget())) {
                seen = true;
                (answer == Offer::Email ? offer->pushOK() : offer->pushCancel())->click();
            }
        });
        action();
        settle();
        return seen;
    }
    bool pressOK(dlogProductionInfo* dialog, Offer answer = Offer::DoNotEmail)
    {
        return offered([dialog] { dialog->pushDone()->click(); }, answer);
    }
};
