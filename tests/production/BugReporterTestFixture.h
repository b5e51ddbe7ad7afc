#pragma once

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/LocalizedStrings.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/RuntimeInfo.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/desktop/SystemInfo.h"
#include "production/BugReporter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// A bug reporter with fixed system figures, a known application, scripted
// prompts, exits recorded instead of carried out and a short caption refresh
// (the automatic send keeps its minute unless a test shortens it).
// The settings, presets and hooks are put back after each test.
class BugReporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSaved = BugReporter::DefaultSettings();
        BugReporter::DefaultSettings().supportAddress = QStringLiteral("help@example.invalid");
        BugReporter::DefaultSettings().captionRefreshMs = 20;
        BugReporter::SetApplication([this] { return facts; });
        BugReporter::SetExitHandler([this](int code) { exitCodes << code; });
        system.userName = QStringLiteral("kim");
        system.computerName = QStringLiteral("stage-pc");
        system.osName = QStringLiteral("Debian GNU/Linux 12");
        system.osVersion = QStringLiteral("Linux 6.1.0");
        system.processorCount = 8;
        system.physicalRAM = 16.0 * 1024 * 1024 * 1024;
        system.memoryLoad = 45;
        system.workingSet = 200 * 1024 * 1024;
        runtime.bytesInUse = 5000;
        runtime.liveObjects = {QStringLiteral("QObject"), QStringLiteral("QTimer")};
    }

    void TearDown() override
    {
        BugReporter::DefaultSettings() = mSaved;
        BugReporter::SetApplication({});
        BugReporter::SetExitHandler({});
        BugReporter::SetModalHook({});
        BugReporter::SetCompanyName(QString(), false);
        BugReporter::SetEmailAddress(QString(), false);
        BugReporter::SetCustomData(QString());
        LocalizedStrings::SetSource({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static BugReporter::ApplicationFacts defaultFacts()
    {
        BugReporter::ApplicationFacts f;
        f.majorVersion = 1;
        f.minorVersion = 4;
        f.bugVersion = 0;
        f.nonReleaseVersion = 522;
        f.shortVersion = QStringLiteral("v1.4");
        f.longVersion = QStringLiteral("v1.4 \u00a9 2026 Kelm Lighting Software");
        return f;
    }

    // The error the event guard makes of an exception thrown in `where`.
    template <class E>
    static EventGuard::UnhandledError errorOf(E exception, const QString& where = QStringLiteral("test"))
    {
        try {
            throw exception;
        } catch (...) {
            return EventGuard::DescribeCurrentException(where);
        }
    }

    // The report windows on screen.
    static QList<BugReporter*> openReports()
    {
        QList<BugReporter*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<BugReporter*>(w); r && r->isVisible())
                open << r;
        return open;
    }

    FixedSystemInfo system;
    ScopedSystemInfo scopedSystem{system};
    FixedRuntimeInfo runtime;
    ScopedRuntimeInfo scopedRuntime{runtime};
    ScriptedPrompts prompts;
    ScopedPrompts scopedPrompts{prompts};
    std::optional<BugReporter::ApplicationFacts> facts = defaultFacts();
    QList<int> exitCodes;
    QTemporaryDir dir;
    // The details each report echoes stay out of the test's output.
    DebugLog::Capture quiet;

private:
    BugReporter::Settings mSaved;
};
