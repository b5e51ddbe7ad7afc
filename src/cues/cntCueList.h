#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

// The cue list view (page 4).
class cntCueList : public QWidget {
public:
    // Reads the open show's console data format afresh at every call.
    using FormatSource = std::function<int64_t()>;

    explicit cntCueList(QWidget* parent = nullptr);
    void SetConsoleDataFormatSource(FormatSource source) { mFormatSource = std::move(source); }
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
    // The view's own string commands; the parameter is empty unless the
    // action names one.
    virtual void UserActionDispatch(const QString& action, const QString& parameter);
    virtual bool GetHideCueParts() const { return mHideCueParts; }
    virtual bool GetHidePhotoDrawing() const { return mHidePhotoDrawing; }
    virtual bool DoesCueListGridHaveFocus() const;
    // Every cue-list column property with its width when the view is created,
    // in the column keys' order.
    static const QList<QPair<QString, int>>& DefaultColumnWidths();
    // The heading of a column key's column for the show's console; a text
    // outside the key set comes back as passed, without reading the show.
    QString GetConsoleSpecificColumnName(const QString& key) const;
    // The consoles whose data fill a column key's column ("EOS/MA3", "ALL");
    // empty for a text outside the key set.
    QString GetConsoleSpecificColumnType(const QString& key) const;
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

protected:
    // Raises NilObjectException while no show supplies a format.
    int64_t consoleDataFormat(const char* who) const;

    FormatSource mFormatSource;
    bool mHideCueParts = false;
    bool mHidePhotoDrawing = false;
};
