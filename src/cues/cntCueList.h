#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

// The cue list view (page 4).
class cntCueList : public QWidget {
public:
    explicit cntCueList(QWidget* parent = nullptr);
    // Reloads what the view shows from the show's console data.
    virtual void InitView() {}
    // The view's own string commands; the parameter is empty unless the
    // action names one.
    virtual void UserActionDispatch(const QString& action, const QString& parameter);
    virtual bool GetHideCueParts() const { return mHideCueParts; }
    virtual bool GetHidePhotoDrawing() const { return mHidePhotoDrawing; }
    virtual bool DoesCueListGridHaveFocus() const;
    // Every cue-list column with its default width, in column name order.
    static const QList<QPair<QString, int>>& DefaultColumnWidths();
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

protected:
    bool mHideCueParts = false;
    bool mHidePhotoDrawing = false;
};
