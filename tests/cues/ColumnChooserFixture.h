#pragma once

#include "CueListViewFixture.h"

#include "common/preferences/modPreferences.h"
#include "cues/cuelist/CueListColumnKeys.h"
#include "cues/cuelist/dlogCueListColumnSelect.h"
#include "platform/widgets/FwListBox.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <memory>
#include <vector>

// A cue list view over a temporary show (Eos unless a test says otherwise),
// the column chooser's lists read back as texts, and the preferences and
// prompts of a test of their own.
class ColumnChooserTest : public CueListViewTest {
protected:
    ColumnChooserTest() { modPreferences::ResetToDefaults(); }
    ~ColumnChooserTest() override { modPreferences::ResetToDefaults(); }

    // The view shows exactly `keys`, in order.
    void showOnly(const QStringList& keys)
    {
        view.SetCurrentColumnsFromString(keys.join(QLatin1Char(',')));
        view.SetNumColumns(false);
    }
    std::unique_ptr<dlogCueListColumnSelect> open() { return std::make_unique<dlogCueListColumnSelect>(&view); }

    static QStringList tags(const FwListBox* list)
    {
        QStringList t;
        for (int64_t r = 0; r < list->ListCount(); ++r)
            t.append(list->RowTag(r).toString());
        return t;
    }
    static QStringList cells(const FwListBox* list, int64_t column)
    {
        QStringList t;
        for (int64_t r = 0; r < list->ListCount(); ++r)
            t.append(list->Cell(r, column));
        return t;
    }
    static int64_t rowOf(const FwListBox* list, const QString& tag) { return tags(list).indexOf(tag); }
    // Every position property of the view, the loop destination's last.
    std::vector<int64_t> positions() const
    {
        std::vector<int64_t> p;
        for (const CueListColumnKeys::Key& key : CueListColumnKeys::All())
            p.push_back(view.CueListColumn(QString::fromLatin1(key.property)));
        p.push_back(view.CueListColumn(QString::fromLatin1(CueListColumnKeys::kLoopDestinationProperty)));
        return p;
    }
    // Sends a drag with `data` over `list` and drops it; whether the list took the drag.
    static bool drop(FwListBox* list, QMimeData& data, QPoint at = {30, 10})
    {
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &event);
        return enter.isAccepted() && move.isAccepted() && event.isAccepted();
    }
    // A drag of the chooser's own kind carrying `text`.
    static std::unique_ptr<QMimeData> ownDrag(const QString& text)
    {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        data->setData(QString::fromLatin1(dlogCueListColumnSelect::kDragMimeType), text.toUtf8());
        return data;
    }
    void nameSlots(std::initializer_list<std::pair<int, const char*>> named)
    {
        QString* names[] = {&modPreferences::pCueListColSelectionNameUser1, &modPreferences::pCueListColSelectionNameUser2,
                            &modPreferences::pCueListColSelectionNameUser3, &modPreferences::pCueListColSelectionNameUser4,
                            &modPreferences::pCueListColSelectionNameUser5, &modPreferences::pCueListColSelectionNameUser6,
                            &modPreferences::pCueListColSelectionNameUser7, &modPreferences::pCueListColSelectionNameUser8,
                            &modPreferences::pCueListColSelectionNameUser9, &modPreferences::pCueListColSelectionNameUser10};
        for (const auto& [slot, name] : named)
            *names[slot - 1] = QString::fromUtf8(name);
    }

    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
};
