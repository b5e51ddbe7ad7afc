#pragma once

#include "commands/IRigDataView.h"
#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

// The rig data view: the fixture list of the show (page 0 of the main window).
class cntRigData : public QWidget, public IRigDataView {
public:
    explicit cntRigData(QWidget* parent = nullptr);
    void UserActionDispatch(const QString& action) override;
    void UpdateFixtureList() override;
    // The text the main window shows in its general status part for this view.
    virtual QString GetGeneralStatusText();
    // Click patching assigns addresses by clicking fixtures.
    virtual bool InClickPatch() const { return mInClickPatch; }
    void SetInClickPatch(bool on) { mInClickPatch = on; }
    virtual bool DoesFixtureGridHaveFocus() const;
    // Forgets every fixture's record of changed fields (not undoable).
    virtual void ClearChangedFieldMarkers();

    // The fixture list's shown columns as comma-separated column names.
    virtual void SetCurrentColumnsFromString(const QString& columns);
    virtual void SetDefaultColumns();
    virtual QString GetListColumnsAsString() const;
    // Rebuilds the list's columns from the column set; resetWidths puts every
    // column back to its default width.
    virtual void SetNumColumns(bool resetWidths);
    // The fixture list's column widths text.
    virtual QString ListColumnWidths() const { return mColumnWidths; }
    virtual void SetListColumnWidths(const QString& widths) { mColumnWidths = widths; }
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

    // The column set a new window shows.
    static QStringList DefaultColumns();
    // Every fixture-list column with its default width, in column name order.
    static const QList<QPair<QString, int>>& DefaultColumnWidths();

private:
    QStringList mColumns;
    QString mColumnWidths;
    bool mInClickPatch = false;
};
