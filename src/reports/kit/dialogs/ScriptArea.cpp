/*
 * Key presses pass through Event_KeyDown before the base editor sees them, and a right-click runs
 * a build step and an action step. contextMenuEvent has GetWord select the word at the pointer,
 * lets the build method for EditorType fill a MenuItem tree, and mirrors that tree in a QMenu. The
 * picked entry goes to the matching action method, which takes its text from Text, Name or Tag and
 * writes it with ReplaceSelection. The editor's selection is the link between the two steps, so it
 * must not move in between.
 */
#include "reports/kit/dialogs/ScriptArea.h"

#include "platform/desktop/FwKey.h"
#include "platform/files/FolderItem.h"
#include "platform/text/FwText.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/FieldInfo.h"
#include "reports/kit/datasource/TableViewInfo.h"
#include "reports/kit/layout/PrintItem.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/styles/PrintKitStoredImages.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QTextBlock>

namespace {

struct Command {
    const char* caption;
    const char* text;
};

// The caption is both the menu text and the key ScriptMenuAction searches by, so captions must
// stay distinct. The UID, STYLE and IMAGE placeholders in angle brackets must match the spellings
// tested in ScriptMenuBuild, or a right-click on them offers no replacements. VARIABLE and VALUE
// have no branch there and are left for typing.
const Command kCommands[] = {
    {"Get String Value", "SC_GetFieldStringValue(\"<UID>\")"},
    {"Get Integer Value", "SC_GetFieldIntegerValue(\"<UID>\")"},
    {"Get Double Value", "SC_GetFieldDoubleValue(\"<UID>\")"},
    {"Get Row Counter", "SC_GetCounter"},
    {"Get Variable String Value", "SC_GetVariableStringValue(\"<VARIABLE>\")"},
    {"Set TextItem String Value", "SC_SetTextItemValue(\"<UID>\",\"VALUE\")"},
    {"Set Style", "SC_SetStyle(\"<UID>\",\"<STYLE>\")"},
    {"Set Picture", "SC_SetPicture(\"<UID>\",\"<IMAGE>\")"},
    {"Set Variable String Value", "SC_SetVariableStringValue(\"<VARIABLE>\",\"VALUE\")"},
};

struct SqlFunction {
    const char* word;
    const char* text; // null: the title-case sub-menu
};

// SQLiteMenuAction finds the template by its word. The blanks around the concatenate text matter,
// as it is inserted between two expressions. The entry without text is skipped there and gets a
// sub-menu of fields in SQLiteMenuBuild instead.
const SqlFunction kFunctions[] = {
    {"abs", "abs(<FIELD>)"},
    {"coalesce", "coalesce(<FIELD>,<FIELD> or literals)"},
    {"concatenate", " || ' ' || "},
    {"length", "length(<FIELD>)"},
    {"lower", "lower(<FIELD>)"},
    {"max", "max(<FIELD>,<FIELD>,...)"},
    {"min", "min(<FIELD>,<FIELD>,...)"},
    {"titlecase", nullptr},
    {"trim", "trim(<FIELD>)"},
    {"upper", "upper(<FIELD>)"},
};

bool containsText(const QStringList& list, const QString& word)
{
    for (const QString& entry : list)
        if (fw::TextEquals(entry, word))
            return true;
    return false;
}

// Gives the entries' Text, which suits the image menu because its entries carry the image name as
// their caption.
QStringList childCaptions(const MenuItem::Ptr& menu)
{
    QStringList out;
    for (const auto& c : menu->Children())
        out << c->Text;
    return out;
}

// Gives the entries' Tag, which suits the style menu: its entries have an empty Text and keep the
// style name in Tag.
QStringList childTags(const MenuItem::Ptr& menu)
{
    QStringList out;
    for (const auto& c : menu->Children())
        out << c->Tag.toString();
    return out;
}

// Fills a Qt menu as MenuItem::FillMenu does, with the pictures of picture entries.
void fillMenu(QMenu* menu, const MenuItem::Ptr& root, const std::function<void(const MenuItem::Ptr&)>& chosen)
{
    for (const auto& c : root->Children()) {
        if (c->IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        // An entry with children becomes a sub-menu and gets no action of its own, so only leaves
        // can be chosen.
        if (c->Count() > 0) {
            fillMenu(menu->addMenu(MenuItem::LiteralAmpersands(c->Text)), c, chosen);
            continue;
        }
        QAction* a = menu->addAction(MenuItem::LiteralAmpersands(c->Text));
        if (const auto* picture = dynamic_cast<const ScriptArea::PictureEntry*>(c.get()); picture && !picture->Icon.isNull()) {
            a->setIcon(QIcon(QPixmap::fromImage(picture->Icon)));
            // A style's sample stands for its name: it must stay readable.
            if (c->Text.isEmpty())
                MenuItem::ShowPicturesWhole(menu);
        }
        // The action's handler holds its own copies of the shared pointer and the callback,
        // because it runs from exec, after this function and its parameters are gone.
        MenuItem::Ptr item = c;
        QObject::connect(a, &QAction::triggered, menu, [item, chosen] { chosen(item); });
    }
}

} // namespace

ScriptArea::ScriptArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("ScriptArea"));
    // Tab types a tab character rather than leaving the editor; GetIndent counts it as
    // indentation.
    setTabChangesFocus(false);
}

// ---- text positions ----------------------------------------------------------------

int64_t ScriptArea::SelStart() const { return textCursor().selectionStart(); }

int64_t ScriptArea::SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }

void ScriptArea::SetSelection(int64_t start, int64_t length)
{
    QTextCursor c(document());
    // characterCount includes the closing paragraph mark, so the last caret position is one less;
    // an empty document gives 0. Both ends are clamped separately, so a range running past the
    // text is cut at its end.
    const int end = document()->characterCount() - 1;
    c.setPosition(int(std::clamp<int64_t>(start, 0, end)));
    c.setPosition(int(std::clamp<int64_t>(start + length, 0, end)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

// Works on a copy of the cursor, which insertText leaves behind the new text; setTextCursor then
// makes that the visible caret and drops the selection.
void ScriptArea::ReplaceSelection(const QString& text)
{
    QTextCursor c = textCursor();
    c.insertText(text);
    setTextCursor(c);
}

int64_t ScriptArea::lineOf(int64_t position) const { return document()->findBlock(int(position)).blockNumber(); }

// Turns the caret position nearest the point into the index of the character under it. With the
// pointer on the right half of the character at 7, Qt answers 8 and the step back gives 7. The
// step is not taken at a line's start, so the result stays on the same line.
int64_t ScriptArea::CharPosAtXY(int x, int y) const
{
    const QPoint point(x, y);
    const QTextCursor c = cursorForPosition(point);
    int64_t p = c.position();
    // The caret nearest the point lies after the character when the point is on its right half.
    if (p > c.block().position() && cursorRect(c).center().x() > x)
        --p;
    return p;
}

// ---- keys ----------------------------------------------------------------------------

bool ScriptArea::Event_KeyDown(const QString& key)
{
    if (key == QStringLiteral("\r")) {
        // The indentation is read before the insertion, from the line where the selection starts,
        // since that line is the one being continued.
        const QString indent = GetIndent(lineOf(SelStart()));
        ReplaceSelection(QStringLiteral("\n") + indent);
        return true;
    }
    if (key == QStringLiteral("{") && BalanceBrackets) {
        const int64_t s = SelStart();
        const QString indent = GetIndent(lineOf(s));
        ReplaceSelection(QStringLiteral("{\n") + indent + QStringLiteral("    \n") + indent + QStringLiteral("}"));
        // The caret goes to the end of the inner line: 2 characters for the brace and line break,
        // the indentation, then 4 blanks. With an indentation of 4 and s at 20 that is 30.
        // Changing the inserted text means changing the 6 as well.
        SetSelection(s + indent.size() + 6, 0);
        return true;
    }
    return false;
}

void ScriptArea::keyPressEvent(QKeyEvent* event)
{
    const QString key = FwKey::Text(*event);
    // Only one-character keys that Event_KeyDown takes are swallowed; everything else must reach
    // the base class, which does the ordinary editing and caret movement.
    if (key.size() == 1 && Event_KeyDown(key)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Copies the leading blanks and tabs unchanged, so mixed indentation is kept. A line of blanks
// only gives the whole line, and a line number past the end gives an empty text.
QString ScriptArea::GetIndent(int64_t line) const
{
    const QString text = document()->findBlockByNumber(int(line)).text();
    qsizetype n = 0;
    while (n < text.size() && (text[n] == QLatin1Char(' ') || text[n] == QLatin1Char('\t')))
        ++n;
    return text.left(n);
}

// ---- words -----------------------------------------------------------------------------

bool ScriptArea::AlphaTest(const QString& text)
{
    if (text.isEmpty())
        return false;
    const char16_t c = text[0].unicode();
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '<'
           || c == '>';
}

QString ScriptArea::GetWord(int64_t p)
{
    const QTextBlock block = document()->findBlock(int(p));
    if (!block.isValid())
        return QString();
    const int64_t S = block.position();
    const int64_t E = block.position() + block.length() - 1;
    // Returning before SetSelection leaves the earlier selection in place. The empty word makes
    // the build methods offer commands or functions, and the chosen text then replaces that
    // earlier selection.
    if (p == S || p == E)
        return QString();
    const QString text = toPlainText();
    auto at = [&text](int64_t k) { return k >= 0 && k < text.size() ? QString(text[k]) : QString(); };
    if (p > 0 && at(p - 1) == QChar(22))
        return QString();
    // Walks left to the word's start, then counts right from there, both within the line. In
    // Set("abc") at the start of a line, p = 6 moves a back to 5, where the quote stops it, and n
    // reaches 3, so abc is selected. With no word character on either side n stays 0, which clears
    // the selection and answers an empty text.
    int64_t a = p;
    while (a > S && AlphaTest(at(a - 1)))
        --a;
    int64_t n = 0;
    while (a + n < E && AlphaTest(at(a + n)))
        ++n;
    SetSelection(a, n);
    return textCursor().selectedText();
}

// Lists the UIDs in band and item order, passing over null bands, bands without items and items
// with an empty UID. Duplicates are kept.
QStringList ScriptArea::GetUIDs() const
{
    QStringList uids;
    for (const auto& band : aroBand) {
        if (!band || !band->Items())
            continue;
        for (const auto& item : *band->Items())
            if (item && !item->UID().isEmpty())
                uids << item->UID();
    }
    return uids;
}

// ---- context menu ----------------------------------------------------------------------

bool ScriptArea::Event_ConstructContextualMenu(const MenuItem::Ptr& base, int x, int y)
{
    // GetWord is called for its side effect too: the word it selects is what the action step later
    // replaces.
    const QString word = GetWord(CharPosAtXY(x, y));
    if (fw::TextEquals(EditorType, QStringLiteral("Script")))
        ScriptMenuBuild(base, word);
    else if (fw::TextEquals(EditorType, QStringLiteral("SQLite")))
        SQLiteMenuBuild(base, word);
    return true;
}

// Must branch on EditorType just as the build step does, since the two kinds of entry keep their
// insert text in different fields. A null item, as after a dismissed menu, changes nothing.
bool ScriptArea::Event_ContextualMenuAction(const MenuItem::Ptr& item)
{
    if (!item)
        return false;
    if (fw::TextEquals(EditorType, QStringLiteral("Script")))
        ScriptMenuAction(item);
    else if (fw::TextEquals(EditorType, QStringLiteral("SQLite")))
        SQLiteMenuAction(item);
    return false;
}

void ScriptArea::contextMenuEvent(QContextMenuEvent* event)
{
    // The base handler is not called, so Qt's standard edit menu does not appear. When no entry
    // was built there is no menu at all, though the word may already have been selected.
    auto base = MenuItem::Make();
    Event_ConstructContextualMenu(base, event->pos().x(), event->pos().y());
    event->accept();
    if (base->Count() == 0)
        return;
    QMenu menu(this);
    // Stays null unless an action fires during exec. It is captured by reference, which works
    // because exec returns only after the menu has closed, while this variable is still alive.
    MenuItem::Ptr chosen;
    fillMenu(&menu, base, [&chosen](const MenuItem::Ptr& item) { chosen = item; });
    menu.exec(event->globalPos());
    Event_ContextualMenuAction(chosen);
}

// ---- band-script menus ------------------------------------------------------------------

void ScriptArea::ScriptMenuBuild(const MenuItem::Ptr& base, const QString& word)
{
    // Every list is gathered afresh at each right-click, so the menus always
    // show the current bands, styles and stored images (listing the images
    // folder also makes it when it is missing).
    const QStringList uids = GetUIDs();
    const MenuItem::Ptr styles = BuildStyles();
    const MenuItem::Ptr uidMenu = MenuItem::Make(QStringLiteral("UIDs"));
    for (const QString& uid : uids)
        uidMenu->Append(MenuItem::Make(uid));
    const MenuItem::Ptr images = BuildImageMenu();
    if (word.isEmpty()) {
        const MenuItem::Ptr commands = MenuItem::Make(QStringLiteral("Commands"));
        for (const Command& c : kCommands)
            commands->Append(MenuItem::Make(QString::fromUtf8(c.caption)));
        base->Append(commands);
    }
    // The first match wins, so a word that is both a UID and a style name gets the UIDs. Testing
    // existing names as well as placeholders lets a value inserted earlier be picked again and
    // exchanged for another.
    if (fw::TextEquals(word, QStringLiteral("<UID>")) || containsText(uids, word))
        base->Append(uidMenu);
    else if (fw::TextEquals(word, QStringLiteral("<STYLE>")) || containsText(childTags(styles), word))
        base->Append(styles);
    else if (fw::TextEquals(word, QStringLiteral("<IMAGE>")) || containsText(childCaptions(images), word))
        base->Append(images);
}

void ScriptArea::ScriptMenuAction(const MenuItem::Ptr& entry)
{
    if (!entry)
        return;
    for (const Command& c : kCommands)
        if (fw::TextEquals(entry->Text, QString::fromUtf8(c.caption))) {
            ReplaceSelection(QString::fromUtf8(c.text));
            return;
        }
    // Whatever is not a command is inserted as itself. Style entries have no Text, so their name
    // comes from Tag; UIDs and images use Text.
    ReplaceSelection(entry->Text.isEmpty() ? entry->Tag.toString() : entry->Text);
}

MenuItem::Ptr ScriptArea::BuildStyles() const
{
    const MenuItem::Ptr menu = MenuItem::Make(QStringLiteral("Styles"));
    const PAF_PrintKit::StyleDictionary* styles = PAF_PrintKit::dStyles();
    if (!styles)
        return menu;
    QVariantList keys;
    for (const QString& key : styles->Keys())
        keys << key;
    for (const QString& name : PAF_PrintKit::VariantArrayToStrings(keys)) {
        const auto style = styles->Value(name);
        if (!style)
            continue;
        // The caption is left empty because the sample picture stands for it; the name goes into
        // Tag, where childTags and ScriptMenuAction look for it.
        auto entry = std::make_shared<PictureEntry>(QString(), style->Name);
        try {
            entry->Icon = style->Draw();
        } catch (const std::exception&) {
            // Without the kit's measuring graphics the entry shows no sample.
        }
        menu->Append(entry);
    }
    return menu;
}

// A folder that cannot be obtained or does not exist gives an empty menu rather than an error, so
// a right-click still offers the other entries.
MenuItem::Ptr ScriptArea::BuildImageMenu() const
{
    const MenuItem::Ptr menu = MenuItem::Make(QStringLiteral("Images"));
    FolderItem folder;
    try {
        folder = PreferencesModule::ImagesFolder();
    } catch (const std::exception&) {
        return menu;
    }
    if (!folder.Exists())
        return menu;
    for (const FolderItem& item : PAF_PrintKit::StoredImageFiles(folder)) {
        const QString name = item.Name();
        // Drops the last four characters, the period and a three-letter extension: logo.png is
        // offered and inserted as logo.
        menu->Append(MenuItem::Make(name.left(name.size() - 4)));
    }
    return menu;
}

// ---- SQL menus ---------------------------------------------------------------------------

void ScriptArea::BuildSubFieldMenu(const MenuItem::Ptr& parent, const QString& tag) const
{
    if (!oDBWrapper || !oDBWrapper->oDBInfo)
        return;
    for (const auto& table : oDBWrapper->oDBInfo->ListTablesAndViews()) {
        if (!table)
            continue;
        for (const auto& field : table->ListFields()) {
            if (!field)
                continue;
            auto entry = MenuItem::Make(field->GetFullName(), tag);
            entry->Name = field->GetFullName();
            parent->Append(entry);
        }
    }
}

void ScriptArea::SQLiteMenuBuild(const MenuItem::Ptr& base, const QString& word)
{
    const MenuItem::Ptr fields = oDBWrapper ? oDBWrapper->BuildSchemaMenu() : MenuItem::Make(QStringLiteral("Fields"));
    if (word.isEmpty()) {
        const MenuItem::Ptr functions = MenuItem::Make(QStringLiteral("Functions"));
        for (const SqlFunction& f : kFunctions) {
            auto entry = MenuItem::Make(QString::fromUtf8(f.word));
            if (!f.text)
                BuildSubFieldMenu(entry, QStringLiteral("titlecase"));
            functions->Append(entry);
        }
        base->Append(functions);
    }
    // A click on the FIELD placeholder or on a known field name offers the fields twice: wrapped
    // for title case, and plain.
    if (fw::TextEquals(word, QStringLiteral("<FIELD>")) || (oDBWrapper && oDBWrapper->IsValidTableFieldName(word))) {
        auto titlecase = MenuItem::Make(QStringLiteral("titlecase"));
        BuildSubFieldMenu(titlecase, QStringLiteral("titlecase"));
        base->Append(titlecase);
        base->Append(fields);
    }
}

void ScriptArea::SQLiteMenuAction(const MenuItem::Ptr& entry)
{
    if (!entry)
        return;
    // Function words are matched before fields, and the order of the tests below matters: an empty
    // Name first, then the titlecase tag, then the plain field name.
    for (const SqlFunction& f : kFunctions)
        if (f.text && fw::TextEquals(entry->Text, QString::fromUtf8(f.word))) {
            ReplaceSelection(QString::fromUtf8(f.text));
            return;
        }
    if (entry->Name.isEmpty()) {
        ReplaceSelection(entry->Text);
        return;
    }
    if (entry->Tag.typeId() == QMetaType::QString && fw::TextEquals(entry->Tag.toString(), QStringLiteral("titlecase"))) {
        const QString n = entry->Name;
        // Raises the first character and lowers all the rest. For a field City holding NEW YORK
        // the SQL yields New york, so later words do not get a capital.
        ReplaceSelection(QStringLiteral("upper(substr(") + n + QStringLiteral(",1,1)) || lower(substr(") + n
                         + QStringLiteral(",2))"));
        return;
    }
    ReplaceSelection(entry->Name);
}
