/*
 * Builds conditions for the setup dialog and works its controls the way a user would: through
 * button clicks and the type popup. A test makes a condition, opens the dialog on it, acts through
 * the static helpers, then compares the condition's JSON or the refusals gathered in the shared
 * prompts.
 */
#pragma once

#include "platform/prompts/ScriptedPrompts.h"
#include "reports/dialogs/ModalRun.h"
#include "reports/kit/datasource/QueryCondition.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/parameters/dlgDynamicParametersSetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

// What the setup dialog's tests share: scripted prompts, a condition to edit,
// and the cell of the user list being edited.
struct SetupDialogTest : ::testing::Test {
    ScriptedPrompts prompts;
    // Built from prompts, so it must stay declared after it; members are destroyed in reverse
    // order, which ends this one first.
    ScopedPrompts scoped{prompts};

    static std::shared_ptr<PAF_DatabaseKit::QueryCondition> condition(const QString& type, const QString& interfaceType = {})
    {
        auto c = std::make_shared<PAF_DatabaseKit::QueryCondition>();
        c->Field = QStringLiteral("cues.fade");
        c->Type = type;
        c->bIsRuntime = true;
        c->sInterfaceType = interfaceType;
        return c;
    }

    static QByteArray json(const PAF_DatabaseKit::QueryCondition& c) { return c.SerializeJSON().toJson(QJsonDocument::Compact); }

    // The explanations of the "Validation Error" boxes shown, in order.
    QStringList refusals() const
    {
        QStringList out;
        for (const ScriptedPrompts::Shown& s : prompts.shown())
            if (s.kind == ScriptedPrompts::Shown::Kind::Dialog && s.dialog.message == "Validation Error")
                out << s.dialog.explanation;
        return out;
    }

    static void clickOK(dlgDynamicParametersSetup& d) { d.ccOKCancel1()->pbLeft()->click(); }
    static void clickCancel(dlgDynamicParametersSetup& d) { d.ccOKCancel1()->pbRight()->click(); }

    static void chooseType(dlgDynamicParametersSetup& d, const QString& tag)
    {
        QComboBox* popup = d.pmInterfaceType();
        // A tag the popup lacks makes findData return -1, which clears the choice instead of
        // failing.
        popup->setCurrentIndex(popup->findData(tag));
    }

    // The cell whose in-place editor is open, or (-1, -1).
    static std::pair<int64_t, int64_t> editing(const AlternatingList* list)
    {
        const QLineEdit* editor = list->ActiveCell();
        if (!editor || !editor->isVisible())
            return {-1, -1};
        // The editor's top divided by the row height is a row on screen, and the scroll position
        // makes it a list row: scrolled to 2 with rows of 20, a top of 45 gives 2 + 2 = 4.
        const int64_t row = list->ScrollPosition() + editor->geometry().top() / list->RowHeight();
        const int64_t column = editor->geometry().left() >= list->WidthActual(0) ? 1 : 0;
        return {row, column};
    }
};
