#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class ListSheet;

// The cue list view (page 4).
class cntCueList : public QWidget {
public:
    // Reads the open show's console data format afresh at every call.
    using FormatSource = std::function<int64_t()>;

    explicit cntCueList(QWidget* parent = nullptr);
    void SetConsoleDataFormatSource(FormatSource source) { mFormatSource = std::move(source); }
    // Prepares the view for a show just created or opened.
    virtual void InitView();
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

    // ---- Columns ----
    // Reads a stored column list: every key hidden, then each field equal to
    // a key (ignoring case, not trimmed) takes the next position; a key named
    // again keeps its first place. The grid changes at the next SetNumColumns.
    virtual void SetCurrentColumnsFromString(const QString& columns);
    // The layout used when no column list is stored.
    virtual void SetDefaultColumns();
    // Builds the grid's columns from the positions: heading, tag, cell kind
    // and width; defaultWidths first writes each shown key's default width
    // into its width property. A position outside the grid becomes -1.
    virtual void SetNumColumns(bool defaultWidths);
    // The grid's column tags in grid order, joined by ",".
    virtual QString GetListColumnsAsString() const;
    // Restores the stored column list (or the default layout) and the stored
    // widths; the widths are applied after the columns are built so they win.
    virtual void OpenColumns();
    // Stores the column list and widths for the next start.
    virtual void CloseColumns();

    // The position property CueListColumn_<property> and the width property
    // CueListColumn_<property>_Width; an unknown name reads -1 and writes nothing.
    int64_t CueListColumn(const QString& property) const;
    void SetCueListColumn(const QString& property, int64_t position);
    int64_t CueListColumnWidth(const QString& property) const;
    void SetCueListColumnWidth(const QString& property, int64_t width);

    // ---- Controls ----
    ListSheet* listCueList() const { return mListCueList; }

protected:
    // Raises NilObjectException while no show supplies a format.
    int64_t consoleDataFormat(const char* who) const;
    // Copies the grid's pixel widths into the width properties of the keys
    // its columns are tagged with, so widths the user dragged outlive a rebuild.
    void captureGridWidths();

    FormatSource mFormatSource;
    ListSheet* mListCueList = nullptr;
    // Per column key in key order, then the loop destination's pair.
    std::vector<int64_t> mColumnPositions;
    std::vector<int64_t> mColumnWidths;
    bool mHideCueParts = false;
    bool mHidePhotoDrawing = false;
};
