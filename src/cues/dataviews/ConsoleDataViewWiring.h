/*
 * Ties the signals of a view's controls to member functions that are looked up by name at compile
 * time, so a view needs the accessors and handlers used here but no common base class. The check
 * boxes come in as a list of pairs, which lets each view bring its own. Each connection has the
 * view as its context object and ends with it.
 */
#pragma once

#include "common/listsheet/ListSheet.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwUpDownArrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QToolButton>
#include <initializer_list>
#include <utility>

// Connects the controls the two tracked data views (channel data, cue data)
// both have to the handlers of the same names. Every handler runs guarded
// under "<view>.<handler>", so a failure reaches the application's
// unhandled-exception handling under the handler's name.
namespace ConsoleDataViewWiring {

// A check box handler as a member pointer; it is given the box that was toggled.
template <class View>
using BoxHandler = void (View::*)(QCheckBox*);

template <class View>
void Connect(View* view, const QString& viewName, std::initializer_list<std::pair<QCheckBox*, BoxHandler<View>>> boxes)
{
    const QString prefix = viewName + QLatin1Char('.');
    // This is an assigned callback and not a signal, so it replaces the one the grid held before.
    view->listChanView()->RequestRowData = [view, prefix](ListSheet* sheet, ListRow& row, IListRowSource& rs) {
        EventGuard::Run(prefix + QStringLiteral("listChanView_RequestRowData"),
                        [&] { view->listChanView_RequestRowData(sheet, &row, &rs); });
    };
    // The callable takes no arguments, so Qt drops the signal's index or value and the handlers
    // read the state from the control. Name and work are held by value because they are used long
    // after Connect has returned.
    auto guarded = [prefix](const char* handler, std::function<void()> work) {
        return [where = prefix + QLatin1String(handler), work = std::move(work)] { EventGuard::Run(where, work); };
    };
    QObject::connect(view->popmSequence(), &QComboBox::currentIndexChanged, view,
                     guarded("popmSequence_Change", [view] { view->popmSequence_Change(view->popmSequence()); }));
    QObject::connect(view->popmFilterType(), &QComboBox::currentIndexChanged, view,
                     guarded("popmFilterType_Change", [view] { view->popmFilterType_Change(view->popmFilterType()); }));
    QObject::connect(view->bevlApply(), &QToolButton::clicked, view,
                     guarded("bevlApply_Action", [view] { view->bevlApply_Action(view->bevlApply()); }));
    QObject::connect(view->arrwChannel(), &FwUpDownArrows::Up, view,
                     guarded("arrwChannel_Up", [view] { view->arrwChannel_Up(view->arrwChannel()); }));
    QObject::connect(view->arrwChannel(), &FwUpDownArrows::Down, view,
                     guarded("arrwChannel_Down", [view] { view->arrwChannel_Down(view->arrwChannel()); }));
    // The bindings are copied into named captures, as the list they refer to is gone once the call
    // ends.
    for (const auto& [box, handler] : boxes)
        QObject::connect(box, &QCheckBox::toggled, view, [view, prefix, box = box, handler = handler] {
            // The reported name follows the object name: chbxLiveMoves gives
            // "chbxLiveMoves_Action" after the prefix.
            EventGuard::Run(prefix + box->objectName() + QStringLiteral("_Action"), [=] { (view->*handler)(box); });
        });
    QObject::connect(view->scrlGrid(), &QScrollBar::valueChanged, view,
                     guarded("scrlGrid_ValueChanged", [view] { view->scrlGrid_ValueChanged(view->scrlGrid()); }));
}

} // namespace ConsoleDataViewWiring
