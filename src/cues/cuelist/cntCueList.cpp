/*
 * Keeps the cue list view's column layout, and filters events for its grid, photo display and
 * panel fields. Two parallel vectors hold each column's position and width, indexed in key order
 * with one extra place at the end for the loop destination. A stored list or the defaults fill the
 * positions, SetNumColumns turns positions and widths into grid columns, and CloseColumns reads
 * the result back from the grid into the preferences. Changes to the vectors therefore stay
 * invisible until SetNumColumns runs.
 */
#include "cues/cuelist/cntCueList.h"

#include "cues/cuelist/CueListColumnKeys.h"
#include "cues/CCueList_Cue.h"
#include "records/cues/CCueList_CueInfo.h"
#include "cues/cuelist/ICueListHost.h"
#include "common/listsheet/ListSheet.h"
#include "common/preferences/modPreferences.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/desktop/FocusEvents.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/WindowSplitter.h"
#include "common/controls/KEComboBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include "platform/runtime/OrvException.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QDropEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

// The index of a property pair: the keys in their order, then the loop destination.
int PropertyIndex(const QString& property)
{
    const auto keys = CueListColumnKeys::All();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (property == QLatin1String(keys[i].property))
            return int(i);
    // The loop destination is not among the keys, so its index is one past the last key; the
    // constructor gives both vectors that extra element.
    if (property == QLatin1String(CueListColumnKeys::kLoopDestinationProperty))
        return int(keys.size());
    return -1;
}

int KeyIndex(const QString& text)
{
    // The subtraction yields an index only because Find points into the same array that All()
    // views.
    const CueListColumnKeys::Key* key = CueListColumnKeys::Find(text);
    return key ? int(key - CueListColumnKeys::All().data()) : -1;
}

} // namespace

cntCueList::cntCueList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCueList"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);

    createControls();

    const auto keys = CueListColumnKeys::All();
    for (const CueListColumnKeys::Key& key : keys)
        mColumnWidths.push_back(key.initialWidth);
    mColumnWidths.push_back(CueListColumnKeys::kLoopDestinationInitialWidth);
    // Must come before SetDefaultColumns, which writes by index and does not grow the vector. That
    // call covers the keys only, so the loop destination stays at -1, meaning not shown.
    mColumnPositions.assign(keys.size() + 1, -1);
    SetDefaultColumns();
}

cntCueList::~cntCueList() = default;

void cntCueList::listCueList_SelectionChanged()
{
    try {
        UserActionDispatch(QStringLiteral("Cue List Selection Changed"), QString());
    } catch (OrvException& e) {
        // The exception is caught by reference and re-raised with a bare throw, so the new message
        // and the original exception type both reach the caller.
        e.setMessage(QStringLiteral("cntCueList.listCueList.SelectionChanged"));
        throw;
    }
}

bool cntCueList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mPhotoCanvas) {
        // The photo takes dropped pictures and JPEG, PNG and BMP files.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const QMimeData* data = drag->mimeData();
            if (data && (data->hasImage() || !PhotoDropFile(data).isEmpty()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            EventGuard::Run(QStringLiteral("cntCueList.photoCanvas_DropObject"),
                            [&] { photoCanvas_DropObject(drop->mimeData()); });
            drop->acceptProposedAction();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == mListCueList) {
        // The Edit menu opening must not make the grid look unfocused to its Select All.
        if (event->type() == QEvent::FocusIn && !FocusEvents::IsPopup(*event))
            mGridCueListHasFocus = true;
        else if (event->type() == QEvent::FocusOut && !FocusEvents::IsPopup(*event))
            mGridCueListHasFocus = false;
    } else if (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress) {
        // Whatever is watched besides the photo and the grid is handled as a panel field.
        const bool focusOut = event->type() == QEvent::FocusOut;
        if (!focusOut) {
            // Only the main Return key counts; Qt reports the keypad's as Key_Enter, which passes
            // on like other keys.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return)
                return QWidget::eventFilter(watched, event);
        }
        // A failure here reaches the application's handling, not Qt's event loop.
        QObject* field = mCmboSet && watched == mCmboSet->lineEdit() ? mCmboSet : watched;
        // The set combo box gets its events through its inner line edit, so the combo box itself
        // is passed on as the field.
        EventGuard::Run(QStringLiteral("cntCueList"), [&] { fieldFinished(field, focusOut); });
        // Return in a one-line field is consumed; focus-out goes on.
        if (!focusOut && watched != mEditNotes)
            return true;
    }
    // Return in the notes also arrives here, after fieldFinished has run, so the editor still
    // receives the key.
    return QWidget::eventFilter(watched, event);
}

const QList<QPair<QString, int>>& cntCueList::DefaultColumnWidths()
{
    // Built once, at the first call; the returned reference stays valid for later callers.
    static const QList<QPair<QString, int>> widths = CueListColumnKeys::InitialWidths();
    return widths;
}

int64_t cntCueList::consoleDataFormat(const char* who) const
{
    // A format source takes precedence and the host is then not consulted, so headings can be
    // worked out without a host.
    if (mFormatSource)
        return mFormatSource();
    return host(who).ConsoleDataFormat();
}

QString cntCueList::GetConsoleSpecificColumnName(const QString& key) const
{
    const CueListColumnKeys::Key* found = CueListColumnKeys::Find(key);
    if (!found)
        return key;
    return CueListColumnKeys::Heading(*found, key, consoleDataFormat("cntCueList.GetConsoleSpecificColumnName"));
}

QString cntCueList::GetConsoleSpecificColumnType(const QString& key) const
{
    const CueListColumnKeys::Key* found = CueListColumnKeys::Find(key);
    if (!found)
        return QString();
    // Keys with the same consoles in every format are answered without reading the format, which
    // would raise while no show is open. The 0 only fills the argument.
    if (!CueListColumnKeys::ConsolesDependOnFormat(*found))
        return CueListColumnKeys::Consoles(*found, 0);
    return CueListColumnKeys::Consoles(*found, consoleDataFormat("cntCueList.GetConsoleSpecificColumnType"));
}

void cntCueList::SetCurrentColumnsFromString(const QString& columns)
{
    try {
        const std::size_t keyCount = CueListColumnKeys::All().size();
        // Resets the keys' places only; the loop destination's position, last in the vector, is
        // kept.
        std::fill(mColumnPositions.begin(), mColumnPositions.begin() + std::ptrdiff_t(keyCount), -1);
        if (columns.isEmpty())
            return;
        // Only recognised fields use up a position: if K1 and K2 are keys, "K1,other,K2" puts K1
        // at 0 and K2 at 1.
        int64_t next = 0;
        for (const QString& field : columns.split(QLatin1Char(','))) {
            const int index = KeyIndex(field);
            if (index >= 0)
                mColumnPositions[std::size_t(index)] = next++;
        }
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.SetCurrentColumnsFromString"));
        throw;
    }
}

void cntCueList::SetDefaultColumns()
{
    const auto keys = CueListColumnKeys::All();
    for (std::size_t i = 0; i < keys.size(); ++i)
        mColumnPositions[i] = keys[i].defaultPosition;
}

void cntCueList::SetNumColumns(bool defaultWidths)
{
    try {
        ListSheet* grid = listCueList();
        if (!grid)
            throw NilObjectException();
        const auto keys = CueListColumnKeys::All();
        int64_t count = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (mColumnPositions[i] >= 0)
                ++count;
        // The column count is set first because the calls below address columns by index.
        grid->Cols(count);
        // ColumnWidth changes only entries the widths text already has: a
        // column without one gets a share entry, the width it shows without.
        QStringList entries = grid->ColumnWidths().isEmpty() ? QStringList() : grid->ColumnWidths().split(QLatin1Char(','));
        // An empty widths text starts as an empty list, since split would return one empty entry
        // that counts as a column. With five columns, "80,60" becomes "80,60,*,*,*"; a text with
        // enough entries is left alone.
        if (entries.size() < count) {
            while (entries.size() < count)
                entries.append(QStringLiteral("*"));
            grid->ColumnWidths(entries.join(QLatin1Char(',')));
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const CueListColumnKeys::Key& key = keys[i];
            // SetCueListColumn accepts any number, so the range is checked here: with three shown
            // keys, a position of 5 is reset to -1.
            const int64_t p = mColumnPositions[i];
            if (p < 0 || p >= count) {
                mColumnPositions[i] = -1;
                continue;
            }
            const bool checkBoxes = key.cells == CueListColumnKeys::CellKind::CheckBox;
            grid->ColumnType(p, checkBoxes ? ListSheet::TypeCheckbox : ListSheet::TypeNormal);
            // A fixed grid heading wins; otherwise the heading depends on the console, which needs
            // a format source or an open show.
            grid->Heading(p, key.gridHeading ? QString::fromLatin1(key.gridHeading)
                                             : GetConsoleSpecificColumnName(QString::fromLatin1(key.text)));
            // The tag is the key's own text, not the heading, so the saved list can be read back
            // whatever console the headings were made for.
            grid->ColumnTag(p, QString::fromLatin1(key.text));
            if (defaultWidths)
                mColumnWidths[i] = key.defaultWidth;
            grid->ColumnWidth(p, mColumnWidths[i]);
        }
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.SetNumColumns"));
        throw;
    }
}

QString cntCueList::GetListColumnsAsString() const
{
    ListSheet* grid = listCueList();
    if (!grid)
        throw NilObjectException(QStringLiteral("cntCueList.GetListColumnsAsString"));
    QStringList tags;
    // Reads the grid rather than mColumnPositions, so positions changed since the last
    // SetNumColumns do not appear.
    for (int64_t c = 0; c < grid->Cols(); ++c)
        tags.append(grid->ColumnTag(c).toString());
    return tags.join(QLatin1Char(','));
}

int64_t cntCueList::CueListColumn(const QString& property) const
{
    const int index = PropertyIndex(property);
    // -1 stands for a hidden column as well as an unknown name; callers cannot tell them apart.
    return index < 0 ? -1 : mColumnPositions[std::size_t(index)];
}

void cntCueList::SetCueListColumn(const QString& property, int64_t position)
{
    const int index = PropertyIndex(property);
    if (index >= 0)
        mColumnPositions[std::size_t(index)] = position;
}

int64_t cntCueList::CueListColumnWidth(const QString& property) const
{
    const int index = PropertyIndex(property);
    return index < 0 ? -1 : mColumnWidths[std::size_t(index)];
}

// Takes effect at the next SetNumColumns(false); with true, a shown key's width is replaced by its
// default first.
void cntCueList::SetCueListColumnWidth(const QString& property, int64_t width)
{
    const int index = PropertyIndex(property);
    if (index >= 0)
        mColumnWidths[std::size_t(index)] = width;
}

void cntCueList::OpenColumns()
{
    // A list saved with no columns is empty text too, so it brings back the default layout.
    if (!modPreferences::pCueListColumns.isEmpty())
        SetCurrentColumnsFromString(modPreferences::pCueListColumns);
    else
        SetDefaultColumns();
    // The columns are built, with their widths, by the view's InitView.
    if (!modPreferences::pCueListColWidths.isEmpty())
        listCueList()->ColumnWidths(modPreferences::pCueListColWidths);
}

void cntCueList::CloseColumns()
{
    // Widths and tags are both taken in grid order, so the nth width belongs to the nth column
    // name.
    modPreferences::pCueListColWidths = listCueList()->ColumnWidths();
    modPreferences::pCueListColumns = GetListColumnsAsString();
}
