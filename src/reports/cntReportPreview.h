#pragma once

#include <QWidget>

// The report preview view (page 12).
class cntReportPreview : public QWidget {
public:
    explicit cntReportPreview(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
    // The view's own string commands.
    virtual void UserActionDispatch(const QString& action);
    // Rebuilds the list of reports it offers.
    virtual void RefreshReportList() {}
};
