/*
 * Sets up the preset documentation view for tests, with a host and a document window that record
 * what the view asks of them. Host calls land in hostCalls, while dispatched actions and photo
 * calls land in lists on the view itself. Tests store rows with preset() and channel(), drive the
 * view, and compare the recorded strings or the listed rows. SetUp prepares preferences, prompts,
 * window and host before the view exists, and TearDown destroys the view first.
 */
#pragma once

#include "commands/PresetCommandsTestSupport.h"

#include "common/observers/IMessageSubject.h"
#include "common/listsheet/ListSheet.h"
#include "common/preferences/modPreferences.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
#include "platform/runtime/OrvException.h"

#include <QLabel>

// What the view asked of its window.
struct RecordingHost : IPresetDocumentationHost {
    // Points to a list owned by the fixture. It must be set before the view makes a recorded call,
    // since each of those writes through it.
    QStringList* calls = nullptr;
    IMessageSubject* console = nullptr;
    void SetRibbonButtonEnabled(const QString& id, bool enabled) override
    {
        *calls << QStringLiteral("enable %1 %2").arg(id).arg(enabled);
    }
    void SetRibbonButtonIcon(const QString& id, const QImage& icon) override
    {
        *calls << "icon " + id;
        // The call list keeps only the button's id. The image is held here until the next icon
        // call replaces it.
        lastIcon = icon;
    }
    IMessageSubject* VirtualConsole() override { return console; }
    bool IsAltKeyDown() const override { return altDown; }
    bool altDown = false;
    void ShowCueInCueList(const QString& cue) override { *calls << "show cue " + cue; }
    QStringList BuildSetList() override
    {
        // Lets a test see how the view copes when the host cannot deliver its Sets. Otherwise the
        // list is simply empty.
        if (failSetList)
            throw OrvException(QStringLiteral("set list"));
        return {};
    }
    bool failSetList = false;
    QImage lastIcon;
};

// The view with its dispatched actions recorded (and still carried out).
class RecordingView : public cntPresetDocumentation {
public:
    using cntPresetDocumentation::UserActionDispatch;
    void UserActionDispatch(const QString& action, const QString& parameter) override
    {
        // Recorded before the base class acts, so an action that sets off further ones stands
        // ahead of them in the list.
        actions << action + "|" + parameter;
        cntPresetDocumentation::UserActionDispatch(action, parameter);
    }
    // The photo pane's calls, e.g. "channel 1 0", "preset 2", "mode channel", "zoom", "state".
    void DisplayPresetPhoto(int64_t photo) override { photoCalls << QStringLiteral("preset %1").arg(photo); }
    // Unlike the actions, photo calls are recorded only: the base versions do not run.
    void DisplayChannelPhoto(int64_t channelPhoto, int64_t presetPhoto) override
    {
        photoCalls << QStringLiteral("channel %1 %2").arg(channelPhoto).arg(presetPhoto);
    }
    void SetPhotoModeToChannel() override { photoCalls << QStringLiteral("mode channel"); }
    void UpdateZoomPhotoWindow() override { photoCalls << QStringLiteral("zoom"); }
    void SetPhotoControlState() override { photoCalls << QStringLiteral("state"); }
    QStringList actions;
    QStringList photoCalls;
};

// The preset documentation view on a temporary show, registered as the
// document window's view.
class PresetDocTest : public CommandsTest {
public:
    struct DocWindow : FakeWindow {
        IPresetDocumentationView* view = nullptr;
        // A count rather than a flag, so a test can tell one call from several.
        int dirty = 0;
        IPresetDocumentationView* viewPresetDocumentation() override { return view; }
        void MakeShowDocumentDirty() override { ++dirty; }
    };

    void SetUp() override
    {
        CommandsTest::SetUp();
        // These preferences live outside the fixture, so values left by an earlier test could
        // reach this one. They are reset before the view is built.
        modPreferences::pPresetDocWinPresetsColWidths.clear();
        modPreferences::pPresetDocWinChannelsColWidths.clear();
        modPreferences::pPresetDocspltVertical = 409;
        modPreferences::pPresetDocspltHorizontal1 = 392;
        modPreferences::pPresetDocspltHorizontal2 = 816;
        scoped = std::make_unique<ScopedPrompts>(prompts);
        IDocumentWindow::SetCurrent(&doc);
        host = new RecordingHost;
        host->calls = &hostCalls;
        view = std::make_unique<RecordingView>();
        // The host already has its call list here, so a call made while the view takes it on is
        // recorded too.
        view->SetHost(host);
        doc.view = view.get();
    }
    void TearDown() override
    {
        // The view goes first, while the prompts and the base fixture's show are still there for
        // its destructor.
        view.reset();
        scoped.reset();
        CommandsTest::TearDown();
    }

    // A stored preset entry.
    QString preset(const QString& type, const QString& id, const QString& name, int64_t order, int64_t priority = 0,
                   const QString& set = {}, const QString& cue = {})
    {
        auto e = newEntry(*this, name);
        e->PresetType = type;
        e->PresetID = id;
        e->PresetIDAsNumeric = id.toDouble();
        e->PresetOrder = order;
        e->Priority = priority;
        e->Scenery = set;
        e->Cue = cue;
        e->CueAsNumeric = cue.toDouble();
        e->Save();
        // EXPECT does not stop the helper, so after a failed save the test reports the message and
        // still gets a UUID.
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e->UUID;
    }
    // A stored channel entry of a preset.
    QString channel(const QString& presetUUID, int64_t number, int64_t fixture, bool focused = false,
                    const QString& type = QStringLiteral("Spot"))
    {
        auto e = newEntry(*this, QString(), presetUUID);
        e->ChannelNumber = number;
        e->FixtureNumber = fixture;
        e->IsFocused = focused;
        e->FixtureType = type;
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e->UUID;
    }
    // Column 0..2 of every listed row, "type|id|name".
    QStringList listed()
    {
        QStringList out;
        ListSheet* l = view->listPresets();
        for (int64_t i = 0; i < l->Rows(); ++i)
            out << l->Cell(i, 0) + "|" + l->Cell(i, 1) + "|" + l->Cell(i, 2);
        return out;
    }
    // findChild() searches by object name and returns null if there is no match, so `name` has to
    // be that of an existing label.
    QString label(const char* name) { return view->findChild<QLabel*>(name)->text(); }

    DocWindow doc;
    // Declared before `scoped`, which refers to it: members are destroyed in reverse order, so the
    // prompts outlive their scope.
    ScriptedPrompts prompts;
    std::unique_ptr<ScopedPrompts> scoped;
    // Kept so that a test can change the host after SetUp, for example by setting altDown or
    // failSetList.
    RecordingHost* host = nullptr;
    QStringList hostCalls;
    std::unique_ptr<RecordingView> view;
};
