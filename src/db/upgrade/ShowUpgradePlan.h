#pragma once

#include "db/upgrade/ShowUpgradeStep.h"

#include <QString>
#include <vector>

// The schema statements of one upgrade step as data, in the order they run, with
// the step's progress repaints at their places between them. The later steps
// build theirs once and run them whole: every statement runs whatever failed
// before it. Column statements name the column and its table ("C (T)") in their
// duplicate line and box; the failure log line has a full stop after the column
// name or, where the step's texts have none, not.
class ShowUpgradePlan {
public:
    using Statement = ShowUpgradeStep::Statement;
    using LogForm = ShowUpgradeStep::LogForm;

    // "ALTER TABLE <table> ADD <column> <type>", the type word as written.
    ShowUpgradePlan& Column(const QString& table, const QString& column, const QString& type, LogForm form = LogForm::FullStop)
    {
        return Add(ShowUpgradeStep::Column(table, column, type, ShowUpgradeStep::Label::NameAndTable, form));
    }
    // stem<first> .. stem<last> (plain decimal numbers), each declared `type`.
    ShowUpgradePlan& Family(const QString& table, const QString& stem, int first, int last, const QString& type,
                            LogForm form = LogForm::FullStop)
    {
        for (int n = first; n <= last; ++n)
            Column(table, stem + QString::number(n), type, form);
        return *this;
    }
    ShowUpgradePlan& Add(const Statement& statement)
    {
        mItems.push_back({false, statement});
        ++mStatements;
        return *this;
    }
    ShowUpgradePlan& Repaint()
    {
        mItems.push_back({true, {}});
        return *this;
    }

    void Run(ShowUpgradeStep& step) const
    {
        for (const Item& item : mItems) {
            if (item.repaint)
                step.Repaint();
            else
                step.Run(item.statement);
        }
    }
    int Statements() const { return mStatements; }

private:
    struct Item {
        bool repaint;
        Statement statement;
    };
    std::vector<Item> mItems;
    int mStatements = 0;
};
