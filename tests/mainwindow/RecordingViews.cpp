/*
 * Supplies the recording views to main windows made in tests and holds what they log. The scope's
 * constructor resets program-wide state and installs a factory that turns view names into
 * recording classes. Those views append to one shared call list and take their focus answers from
 * one shared struct. The destructor removes the factory and resets the shared services once more.
 */
#include "RecordingViews.h"
#include "platform/desktop/KeyboardState.h"

#include "commands/CommandHistory.h"
#include "common/preferences/modPreferences.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/menus/MenuItem.h"

// Created on the first call and shared from then on. It is returned by reference so that tests can
// clear it between steps.
QStringList& ViewCalls()
{
    static QStringList calls;
    return calls;
}

void RecordCall(const QWidget* view, const QString& action, const QString& parameter)
{
    QString entry = view->objectName() + QStringLiteral(": ") + action;
    // An empty parameter leaves no trace, so it reads the same in the log as a call without one.
    if (!parameter.isEmpty())
        entry += QStringLiteral(" | ") + parameter;
    ViewCalls().append(entry);
}

GridFocus& Focus()
{
    static GridFocus focus;
    return focus;
}

MainWindowTestScope::MainWindowTestScope()
{
    // The log and the focus answers are statics that outlive a scope. They are reset here and not
    // in the destructor, so each scope starts clean whatever ran before it.
    ViewCalls().clear();
    Focus() = GridFocus();
    modPreferences::ResetToDefaults();
    MainWindowDialogs::ResetAll();
    MainWindowServices::Reset();
    // Light appearance unless a test says otherwise.
    MainWindowServices::Current().IsDarkMode = [] { return false; };
    CommandHistory::ClearCommandHistory();
    windMain::SetBlinkFlag(false);
    KeyboardState::SetEventKeys(Qt::NoModifier);
    windMain::SetViewFactory([](const QString& name, QWidget* parent) -> QWidget* {
        if (name == QLatin1String("viewRigData"))
            return new RecordingRigData(parent);
        if (name == QLatin1String("viewWheelLoad"))
            return new RecordingWheelLoad(parent);
        if (name == QLatin1String("viewPresetDocumentation"))
            return new RecordingPresetDocumentation(parent);
        if (name == QLatin1String("viewSwapOut"))
            return new RecordingSwapOut(parent);
        if (name == QLatin1String("viewCueList"))
            return new RecordingCueList(parent);
        if (name == QLatin1String("viewCueData"))
            return new RecordingCueData(parent);
        if (name == QLatin1String("viewChannelData"))
            return new RecordingChannelData(parent);
        if (name == QLatin1String("viewChannelUsage"))
            return new RecordingChannelUsage(parent);
        if (name == QLatin1String("viewImportLog"))
            return new RecordingImportLog(parent);
        if (name == QLatin1String("viewReportPreview"))
            return new RecordingReportPreview(parent);
        if (name == QLatin1String("viewEffectData"))
            return new RecordingEffectData(parent);
        // A view name not listed above gets no recording view.
        return nullptr;
    });
}

MainWindowTestScope::~MainWindowTestScope()
{
    windMain::SetViewFactory({});
    // No value at all, unlike the constructor's Qt::NoModifier, which is itself a value and means
    // that no key is held.
    KeyboardState::SetEventKeys(std::nullopt);
    MainWindowDialogs::ResetAll();
    MainWindowServices::Reset();
    MenuItem::SetPopupHandler({});
    CommandHistory::ClearCommandHistory();
}
