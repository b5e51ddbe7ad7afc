#pragma once

#include "commands/IDocumentWindow.h"
#include "rig/view/cntRigData.h"

#include <QStringList>
#include <memory>

// A document window around a real rig data view: it answers the view's
// questions (user column names, status panes) and records what the view shows.
struct RigViewWindow : IDocumentWindow {
    CDocumentPreferencesPtr prefs = std::make_shared<CDocumentPreferences>();
    std::unique_ptr<cntRigData> view = std::make_unique<cntRigData>();
    QStringList generalStatus;
    QStringList modeStatus;
    // Dialogs opened and neighbouring views refilled, in order.
    QStringList calls;

    RigViewWindow() { IDocumentWindow::SetCurrent(this); }
    ~RigViewWindow() override { IDocumentWindow::SetCurrent(nullptr); }

    CDocumentPreferencesPtr mDocumentPreferences() const override { return prefs; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr& p) override { prefs = p; }
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return view.get(); }
    IPresetDocumentationView* viewPresetDocumentation() override { return nullptr; }
    void StatusBar_SetGeneralStatus(const QString& text) override { generalStatus << text; }
    void StatusBar_SetModeStatus(const QString& text, bool) override { modeStatus << text; }
    QVariant OpenDialog(const QString& dialogClass, const QVariantList&) override
    {
        calls << dialogClass;
        return {};
    }
    void PopulateSystemsWindow() override { calls << QStringLiteral("systems window"); }
    void DisplayWheelLoads() override { calls << QStringLiteral("wheel loads"); }
};
