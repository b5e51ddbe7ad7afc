#pragma once

#include "platform/menus/MenuItem.h"
#include "reports/kit/layout/PrintBand.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <memory>

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The editor of band scripts and long property texts: Return keeps the line's
// indentation, "{" opens an indented block, and a right-click first selects
// the word under the pointer, then offers insert entries chosen by EditorType
// ("Script": band-script commands, UIDs, styles, stored images; "SQLite": SQL
// function templates and the data source's fields; anything else: none), so
// that a chosen entry replaces the picked word. The menus are built afresh at
// every right-click from aroBand, the kit's style dictionary, the stored
// images folder and oDBWrapper. Positions count characters from 0, a line
// break taking one; lines count from 0. Main thread only.
class ScriptArea : public QPlainTextEdit {
    Q_OBJECT
public:
    // A menu entry that shows a picture (a style's sample).
    class PictureEntry : public MenuItem {
    public:
        using MenuItem::MenuItem;
        QImage Icon;
    };

    explicit ScriptArea(QWidget* parent = nullptr);

    PAF_PrintKit::BandList aroBand;
    bool BalanceBrackets = true;
    QString EditorType;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> oDBWrapper;

    // The key as a one-character text ("\r" for Return); True when handled here.
    bool Event_KeyDown(const QString& key);
    // Picks the word at the character under (x, y) and fills `base` for the editor type.
    bool Event_ConstructContextualMenu(const MenuItem::Ptr& base, int x, int y);
    bool Event_ContextualMenuAction(const MenuItem::Ptr& item);

    static bool AlphaTest(const QString& text);
    QString GetIndent(int64_t line) const;
    // Selects the word at the position and answers it; "" (selection kept) at
    // a line's first position, at its line break, or after character 22.
    QString GetWord(int64_t position);
    QStringList GetUIDs() const;

    void ScriptMenuBuild(const MenuItem::Ptr& base, const QString& word);
    void ScriptMenuAction(const MenuItem::Ptr& entry);
    void SQLiteMenuBuild(const MenuItem::Ptr& base, const QString& word);
    void SQLiteMenuAction(const MenuItem::Ptr& entry);
    MenuItem::Ptr BuildStyles() const;
    MenuItem::Ptr BuildImageMenu() const;
    void BuildSubFieldMenu(const MenuItem::Ptr& parent, const QString& tag) const;

    // The text of the editor's selection start, length and the caret's line.
    int64_t SelStart() const;
    int64_t SelLength() const;
    void SetSelection(int64_t start, int64_t length);
    // Replaces the selection (or inserts at the caret); the caret ends after the text.
    void ReplaceSelection(const QString& text);
    // The position of the character under a point of the control.
    int64_t CharPosAtXY(int x, int y) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int64_t lineOf(int64_t position) const;
};
