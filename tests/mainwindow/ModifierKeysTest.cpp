// Every place that acts on a modifier key held at a menu choice, a click, a
// drag or a key press reads the keys of that event, not the keyboard as it is
// when the handler gets round to it; the one reader outside any event (the
// bug reporter's caption timer) reads the keys held now. Each row drives its
// place with real events, while the window system's present answer says the
// opposite of the event.

#include "NewShowWindowTest.h"

#include "common/ListSheetTestSupport.h"
#include "cues/cuelist/cntCueList.h"
#include "mainwindow/MainWindowDialogs.h"
#include "photos/annotation/AnnotationModel.h"
#include "photos/annotation/BoxClass.h"
#include "platform/desktop/KeyboardState.h"
#include "platform/graphics/RecordingGraphics.h"
#include "platform/widgets/RibbonCanvas.h"
#include "photos/zoom/windCuePhotoZoom.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "production/BugReporter.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/winConstants.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/propertylist/ListItem.h"
#include "reports/kit/propertylist/PAF_PropertyListCC.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/parameters/dlgDynamicParametersSetup.h"
#include "scripting/dlogCaptureScriptTrigger.h"
#include "support/X11Keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

namespace {

// Where the place takes its keys from.
enum class Source { Event, Live };

struct ModifierRead {
    const char* place;
    const char* part; // the behaviour, as the place's own handler names it
    Qt::KeyboardModifier key;
    Source source;
    // Performs the gesture with these keys on its events; answers what came of it.
    std::function<QString(class ModifierKeys&, Qt::KeyboardModifiers)> drive;
    const char* plain; // without the key
    const char* held;  // with it
};

void PrintTo(const ModifierRead& r, std::ostream* os) { *os << r.place; }

// Runs `handler` while an input event with these keys is being delivered
// (a click's release, a drag step), as a handler that the event sets off
// through a signal or a view's dispatcher runs.
void during(QEvent::Type type, Qt::KeyboardModifiers keys, const std::function<void()>& handler)
{
    struct OnEvent : QObject {
        QEvent::Type type;
        std::function<void()> run;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == type)
                run();
            return false;
        }
    } filter;
    filter.type = type;
    filter.run = handler;
    QWidget probe;
    probe.resize(40, 40);
    probe.installEventFilter(&filter);
    if (type == QEvent::MouseMove) {
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(probe.mapToGlobal(QPoint(20, 20))), Qt::NoButton,
                         Qt::LeftButton, keys);
        QApplication::sendEvent(&probe, &move);
    } else {
        QTest::mouseClick(&probe, Qt::LeftButton, keys);
    }
}

QString rows(const std::vector<int64_t>& indexes)
{
    QStringList out;
    for (int64_t i : indexes)
        out << QString::number(i);
    return out.join(QLatin1Char(' '));
}

// A shown row list of five rows ("r,c" texts) that takes several rows.
struct Sheet {
    TestSheet sheet;
    Sheet()
    {
        sheet.resize(400, 300);
        sheet.SelectionType(1);
        FillSheet(sheet, 8, 3);
        sheet.show();
    }
    QString selected() { return rows(SelectedRowIndexes(sheet)); }
};

// The cell an in-place editor of the list edits, as "row,column".
QString editing(FwListBox* list)
{
    QLineEdit* editor = list->ActiveCell();
    if (!editor)
        return QStringLiteral("none");
    const QPoint at = editor->mapTo(list, editor->rect().center());
    return QStringLiteral("%1,%2").arg(list->RowFromXY(at.x(), at.y())).arg(list->ColumnFromXY(at.x(), at.y()));
}

// Two rectangles drawn on an annotation canvas, the canvas back in select mode.
struct Annotations {
    BoxClass canvas;
    Annotations()
    {
        canvas.SetMode(AnnotationModel::kModeRect);
        for (int at : {10, 100}) {
            QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(at, at));
            QTest::mouseMove(&canvas, QPoint(at + 50, at + 50));
            QMouseEvent move(QEvent::MouseMove, QPointF(at + 50, at + 50), QPointF(canvas.mapToGlobal(QPoint(at + 50, at + 50))),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&canvas, &move);
            QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(at + 50, at + 50));
        }
        canvas.SetMode(AnnotationModel::kModeSelect);
    }
    QString selected() const { return rows(canvas.Model().SelectedObjects()); }
};

// A report design canvas without margins, with one band holding a selected
// rectangle and, to its right, one that is not selected.
struct ReportCanvas {
    PAF_PrintKit::DesignCanvas canvas;
    RecordingGraphics metrics{1, 1};
    std::shared_ptr<PAF_PrintKit::PrintRect> rect;
    std::shared_ptr<PAF_PrintKit::PrintRect> other;
    ReportCanvas()
    {
        PAF_PrintKit::DiscardStyles();
        PAF_PrintKit::EnsureStyles();
        canvas.resize(800, 600);
        canvas.MeasureWith(&metrics);
        canvas.Reset(612, 792, 36, 36, 72, 36);
        canvas.SetMargins(0, 0, 0, 0, true);
        auto band = std::make_shared<PAF_PrintKit::PrintBand>(&canvas);
        band->BandType = QStringLiteral("Body");
        band->Height = 100;
        band->Width = canvas.dPageWidth();
        canvas.aroBands.push_back(band);
        canvas.AdjustBands();
        rect = put(band, 10, QStringLiteral("Rect1"));
        other = put(band, 100, QStringLiteral("Rect2"));
        rect->Selected = true;
    }
    ~ReportCanvas() { PAF_PrintKit::DiscardStyles(); }
    std::shared_ptr<PAF_PrintKit::PrintRect> put(const std::shared_ptr<PAF_PrintKit::PrintBand>& band, double left,
                                                 const QString& uid)
    {
        auto r = std::make_shared<PAF_PrintKit::PrintRect>(&canvas);
        r->Left = left;
        r->Top = 10;
        r->Width = 40;
        r->Height = 20;
        r->SetUIDUnchecked(uid);
        band->AppendItem(r);
        return r;
    }
    QString selected() const
    {
        QStringList out;
        for (const auto& r : {rect, other})
            if (r->Selected)
                out << r->UID();
        return out.join(QLatin1Char(' '));
    }
};

// A report property list of three text rows, painted once so that presses reach them.
struct PropertyRows {
    PAF_PropertyListCC list;
    QStringList opened;
    PropertyRows()
    {
        list.resize(300, 400);
        list.SetTextEditor([this](const QString& value, const QString& name) {
            opened << name;
            return value;
        });
        list.show();
        PAF_PropertyListKit::ListItems items;
        for (const char* name : {"Left", "Top", "Width"})
            items.push_back(std::make_shared<PAF_PropertyListKit::TextProperty>(
                QString::fromLatin1(name), QStringLiteral("v") + QLatin1String(name), false));
        list.Update(items);
        RecordingGraphics g(list.PropList()->width(), list.PropList()->height());
        list.PropList_Paint(g);
    }
    void press(int64_t row) { list.PropList_MouseDown(200, 17 * (row + 1) + 5); }
};

class ModifierKeys : public NewShowWindowTest {
public:
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        // The window tests' fixed answer gives way to the events' own keys.
        KeyboardState::SetEventKeys(std::nullopt);
    }
    void TearDown() override
    {
        KeyboardState::SetLiveKeys(std::nullopt);
        KeyboardState::SetEventKeys(std::nullopt);
        NewShowWindowTest::TearDown();
    }
    windMain* win() const { return window; }
    // The entries the recording views took since the last look, without the view's name.
    QStringList calls()
    {
        QStringList out;
        for (const QString& c : ViewCalls())
            out << c.section(QStringLiteral(": "), 1);
        ViewCalls().clear();
        return out;
    }

    // The Vx76 import item of the File menu's console data submenu, chosen
    // with these keys by a click or by Return; Alt goes down first while the
    // menu is open, as a user holds it.
    QString chooseVx76(Qt::KeyboardModifiers keys, bool byReturn)
    {
        QString variant = QStringLiteral("nothing");
        MainWindowDialogs::SetFactory(QStringLiteral("ImportConsoleDataVx76XML"), [&](windMain&, const QVariantList& args) {
            variant = args.value(0).toBool() ? QStringLiteral("streaming") : QStringLiteral("whole document");
            return QVariant();
        });
        prompts.answerFile(QStringLiteral("/tmp/show.xml"));
        auto* file = window->findChild<QMenu*>(QStringLiteral("FileMenu"));
        auto* menu = window->findChild<QMenu*>(QStringLiteral("FileImportConsoleData"));
        auto* item = window->findChild<QAction*>(QStringLiteral("ImportConsoleDataVx76"));
        if (!menu || !item)
            return QStringLiteral("no item");
        if (file)
            Q_EMIT file->aboutToShow();
        menu->popup(QPoint(200, 200));
        if (!QTest::qWaitForWindowExposed(menu))
            return QStringLiteral("not shown");
        if (keys & Qt::AltModifier) {
            QTest::keyPress(menu, Qt::Key_Alt, Qt::AltModifier);
            if (!menu->isVisible())
                return QStringLiteral("menu closed on Alt");
        }
        if (byReturn) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return, keys);
        } else {
            QTest::mouseClick(menu, Qt::LeftButton, keys, menu->actionGeometry(item).center());
        }
        menu->hide();
        return variant;
    }

    // Add Fixtures on the ribbon, pressed with these keys.
    QString ribbonClick(Qt::KeyboardModifiers keys)
    {
        RibbonCanvas* ribbon = window->ribbMain();
        const QRect button = ribbon->ButtonRect(QStringLiteral("AddFixture"));
        if (button.isEmpty())
            return QStringLiteral("no button");
        calls();
        QTest::mouseClick(ribbon, Qt::LeftButton, keys, button.center());
        const QStringList c = calls();
        return c.isEmpty() ? QStringLiteral("nothing") : c.last();
    }
    // A view's Zoom button clicked with these keys; a zoom dialog or window
    // that opens is closed again.
    QString zoomClick(QWidget* view, Qt::KeyboardModifiers keys)
    {
        auto* zoom = view ? view->findChild<QPushButton*>(QStringLiteral("bevlPhotoZoom")) : nullptr;
        if (!zoom)
            return QStringLiteral("no button");
        // The photo buttons wait for a cue with photos; the press is what counts here.
        for (QWidget* w = zoom; w && w != view; w = w->parentWidget())
            w->setEnabled(true);
        calls();
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        QTest::mouseClick(zoom, Qt::LeftButton, keys);
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<windCuePhotoZoom*>(w))
                w->close();
        const QStringList c = calls();
        return c.isEmpty() ? QStringLiteral("nothing") : c.first();
    }
    // A change of the preset documentation's channel selection to two rows,
    // made by a click with these keys, while the photo area shows channel photos.
    QString channelSelection(Qt::KeyboardModifiers keys)
    {
        cntPresetDocumentation* view = window->PresetDocumentationView();
        ListSheet* channels = view->listChannels();
        auto* preset = view->findChild<QRadioButton*>(QStringLiteral("radoPhotoPreset"));
        auto* channel = view->findChild<QRadioButton*>(QStringLiteral("radoPhotoChannel"));
        if (!preset || !channel)
            return QStringLiteral("no photo mode");
        while (channels->ListCount() < 2) {
            auto row = std::make_shared<ListRow>(channels);
            row->CellText(0, QString::number(channels->ListCount() + 1));
            channels->AppendRow(row);
        }
        channels->SelectAll();
        channel->setChecked(true);
        during(QEvent::MouseButtonRelease, keys, [view] { view->Action_ChannelListSelectionChange(); });
        return preset->isChecked() ? QStringLiteral("preset photos") : QStringLiteral("channel photos");
    }
    // The bug reporter's Send button pushed with these keys, online.
    QString bugReportSend(Qt::KeyboardModifiers keys)
    {
        const BugReporter::Settings saved = BugReporter::DefaultSettings();
        BugReporter::DefaultSettings().endpointHost.clear();
        QString outcome;
        {
            BugReporter reporter;
            reporter.HaveInternet = true;
            reporter.show();
            const int before = int(prompts.savesAsked().size());
            QTest::mouseClick(reporter.SendButton(), Qt::LeftButton, keys);
            outcome = int(prompts.savesAsked().size()) > before ? QStringLiteral("save") : QStringLiteral("send");
            reporter.close();
        }
        BugReporter::DefaultSettings() = saved;
        return outcome;
    }
    // The bug reporter's Send caption a few refreshes after it opened; no
    // input event comes with a refresh.
    QString bugReportCaption(Qt::KeyboardModifiers)
    {
        const BugReporter::Settings saved = BugReporter::DefaultSettings();
        BugReporter::DefaultSettings().endpointHost.clear();
        BugReporter::DefaultSettings().captionRefreshMs = 20;
        QString caption;
        {
            BugReporter reporter;
            reporter.HaveInternet = true;
            reporter.show();
            QTest::qWait(120);
            caption = reporter.SendButton()->text();
            reporter.close();
        }
        BugReporter::DefaultSettings() = saved;
        return caption;
    }
};

using Keys = Qt::KeyboardModifiers;

const ModifierRead kReads[] = {
    {"Vx76 XML... chosen with a click", "windMain._ImportConsoleDataVx76_Action", Qt::AltModifier, Source::Event,
     [](ModifierKeys& t, Keys keys) { return t.chooseVx76(keys, false); }, "streaming", "whole document"},
    {"Vx76 XML... chosen with Return", "windMain._ImportConsoleDataVx76_Action", Qt::AltModifier, Source::Event,
     [](ModifierKeys& t, Keys keys) { return t.chooseVx76(keys, true); }, "streaming", "whole document"},
    {"ribbon button click", "windMain.ribbMain_Action", Qt::AltModifier, Source::Event,
     [](ModifierKeys& t, Keys keys) { return t.ribbonClick(keys); }, "Add Fixtures", "Add Fixtures Restore Previous"},
    {"cue photo Zoom button", "cntCueList.bevlPhotoZoom_Action", Qt::AltModifier, Source::Event,
     [](ModifierKeys& t, Keys keys) { return t.zoomClick(t.win()->viewCueList(), keys); }, "Show Zoom Photo Window",
     "Show Zoom Photo Dialog"},
    {"preset photo Zoom button", "cntPresetDocumentation.bevlPhotoZoom_Action", Qt::AltModifier, Source::Event,
     [](ModifierKeys& t, Keys keys) { return t.zoomClick(t.win()->PresetDocumentationView(), keys); }, "Zoom Photo",
     "Alt Zoom Photo"},
    {"preset channel selection change", "cntPresetDocumentation.Action_ChannelListSelectionChange", Qt::AltModifier,
     Source::Event, [](ModifierKeys& t, Keys keys) { return t.channelSelection(keys); }, "preset photos", "channel photos"},
    {"bug reporter Send press", "BugReporter.SendButton_Action", Qt::AltModifier, Source::Event,
     [](ModifierKeys& t, Keys keys) { return t.bugReportSend(keys); }, "send", "save"},
    {"bug reporter Send caption", "BugReporter.Timer1_Action", Qt::AltModifier, Source::Live,
     [](ModifierKeys& t, Keys keys) { return t.bugReportCaption(keys); }, "Send", "Save..."},
    {"row list arrow key", "ListSheet.MoveSelectionDown", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         Sheet s;
         ClickCell(s.sheet, 2, 0);
         QTest::keyClick(&s.sheet, Qt::Key_Down, keys);
         return s.selected();
     },
     "3", "2 3"},
    {"row list click with Shift", "ListSheet.CellClickEventHandler", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         Sheet s;
         ClickCell(s.sheet, 1, 0);
         ClickCell(s.sheet, 3, 0, keys);
         return s.selected();
     },
     "3", "1 2 3"},
    {"row list click with Control", "ListSheet.CellClickEventHandler", Qt::ControlModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         Sheet s;
         ClickCell(s.sheet, 1, 0);
         ClickCell(s.sheet, 3, 0, keys);
         return s.selected();
     },
     "3", "1 3"},
    {"row list click with the system key", "ListSheet.CellClickEventHandler", Qt::MetaModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         Sheet s;
         ClickCell(s.sheet, 1, 0);
         ClickCell(s.sheet, 3, 0, keys);
         return s.selected();
     },
     "3", "1"},
    {"row list drag", "ListSheet.Event_MouseDrag", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         Sheet s;
         ClickCell(s.sheet, 1, 0);
         ClickCell(s.sheet, 3, 0, Qt::ShiftModifier);
         DragCells(s.sheet, 3, 0, 5, 0, keys);
         return s.selected();
     },
     "3 4 5", "1 2 3 4 5"},
    {"constants editor Tab", "winConstants.lst_CellKeyDown", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         winConstants editor;
         editor.show();
         auto* list = editor.findChild<AlternatingList*>(QStringLiteral("lst"));
         for (int i = 0; i < 3; ++i)
             list->AddRow({QStringLiteral("k%1").arg(i), QStringLiteral("v%1").arg(i)});
         list->EditCell(1, 0);
         QTest::keyClick(list->ActiveCell(), Qt::Key_Tab, keys);
         return editing(list);
     },
     "1,1", "0,1"},
    {"report parameter values Tab", "dlgDynamicParametersSetup.lstUserValues_CellKeyDown", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         dlgDynamicParametersSetup dialog;
         dialog.show();
         AlternatingList* list = dialog.lstUserValues();
         for (int i = 0; i < 3; ++i)
             list->AddRow({QStringLiteral("t%1").arg(i), QStringLiteral("g%1").arg(i)});
         list->EditCell(1, 0);
         QTest::keyClick(list->ActiveCell(), Qt::Key_Tab, keys);
         return editing(list);
     },
     "1,1", "0,1"},
    {"property list press", "PAF_PropertyListCC.PropList_MouseDown", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         PropertyRows p;
         during(QEvent::MouseButtonRelease, keys, [&p] { p.press(1); });
         return p.opened.isEmpty() ? QStringLiteral("inline ") + p.list.TextEntry()->text()
                                   : QStringLiteral("editor ") + p.opened.join(QLatin1Char(','));
     },
     "inline vTop", "editor Top"},
    {"property list Tab", "PAF_PropertyListCC.TextEntry_KeyDown", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         PropertyRows p;
         p.press(1);
         QTest::keyClick(p.list.TextEntry(), Qt::Key_Tab, keys);
         // The next row's entry opens once the committed value is drawn.
         QTest::qWait(100);
         return p.list.TextEntry()->text();
     },
     "vWidth", "vLeft"},
    {"report canvas press", "DesignCanvas.Event_MouseDown", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         ReportCanvas c;
         c.canvas.Event_MouseMove(110, 20);
         QTest::mousePress(&c.canvas, Qt::LeftButton, keys, QPoint(110, 20));
         QTest::mouseRelease(&c.canvas, Qt::LeftButton, keys, QPoint(110, 20));
         return c.selected();
     },
     "Rect2", "Rect1 Rect2"},
    {"report canvas drag step", "DesignCanvas.DragItems", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         ReportCanvas c;
         during(QEvent::MouseMove, keys, [&c] { c.canvas.DragItems(0, 0, 0, 5); });
         return QStringLiteral("[%1] %2,%3").arg(c.canvas.DragConstrain).arg(c.rect->Left).arg(c.rect->Top);
     },
     "[] 10,15", "[height] 10,15"},
    {"annotation press", "BoxClass.Event_MouseDown", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         Annotations a;
         // On the outlines: a rectangle is picked by its border.
         QTest::mouseClick(&a.canvas, Qt::LeftButton, Qt::NoModifier, QPoint(10, 35));
         QTest::mouseClick(&a.canvas, Qt::LeftButton, keys, QPoint(100, 125));
         return a.selected();
     },
     "1", "0 1"},
    {"annotation rectangle in progress", "BoxClass.Event_Paint", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         BoxClass canvas;
         canvas.SetMode(AnnotationModel::kModeRect);
         QTest::mousePress(&canvas, Qt::LeftButton, keys, QPoint(10, 10));
         QMouseEvent move(QEvent::MouseMove, QPointF(30, 50), QPointF(canvas.mapToGlobal(QPoint(30, 50))), Qt::NoButton,
                          Qt::LeftButton, keys);
         QApplication::sendEvent(&canvas, &move);
         QTest::mouseRelease(&canvas, Qt::LeftButton, keys, QPoint(30, 50));
         const auto* rect = dynamic_cast<const RectShape*>(canvas.Model().Layer().Objects.Item(0));
         return rect ? QStringLiteral("%1x%2").arg(rect->Width).arg(rect->Height) : QStringLiteral("none");
     },
     "20x40", "20x20"},
    {"annotation shortcut key", "BoxClass.Event_KeyDown", Qt::ShiftModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         Annotations a;
         X11Keys::Click(&a.canvas, Qt::Key_A, Qt::ControlModifier | keys);
         return QString::number(a.canvas.Model().SelectedObjectCount());
     },
     "2", "0"},
    {"key trigger capture", "dlogCaptureScriptTrigger.Event_KeyDown", Qt::AltModifier, Source::Event,
     [](ModifierKeys&, Keys keys) {
         dlogCaptureScriptTrigger dialog;
         dialog.show();
         QTest::keyClick(&dialog, Qt::Key_A, keys);
         auto* label = dialog.findChild<QLabel*>(QStringLiteral("lablMessage"));
         return label ? label->text().section(QStringLiteral(" Keycode"), 0, 0) : QStringLiteral("no label");
     },
     "Key: a Asc: 97", "Alt+ a Asc: 97"},
};

class ModifierKeysTable : public ModifierKeys, public ::testing::WithParamInterface<ModifierRead> {};

TEST_P(ModifierKeysTable, ThePlaceActsOnTheKeysItsPartNames)
{
    const ModifierRead& r = GetParam();
    const std::string plain = r.plain;
    const std::string held = r.held;
    // The key held now but not on the event.
    KeyboardState::SetLiveKeys(r.key);
    EXPECT_EQ(r.drive(*this, Qt::NoModifier).toStdString(), r.source == Source::Event ? plain : held) << r.part;
    // The key on the event, released by the time the handler runs.
    KeyboardState::SetLiveKeys(Qt::NoModifier);
    EXPECT_EQ(r.drive(*this, r.key).toStdString(), r.source == Source::Event ? held : plain) << r.part;
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, ModifierKeysTable, ::testing::ValuesIn(kReads));

} // namespace
