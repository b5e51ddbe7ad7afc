#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One column of the rig data view's grid: a row of the fixed column table.
// The table is the one place that names the 59 columns; the view keeps a
// position and a width per row and reaches both by the row's key. Main thread
// only (headings read the language strings and the open show's user names).
struct RigDataColumn {
    // Where the shown heading comes from.
    enum class HeadingKind {
        Title,          // the title itself
        LanguageString, // a modRigDataLanguageStrings text whose default is the title
        UserField       // the show's display name of user field `userField`
    };

    QString key;   // behind "MainColumn_" in the property names
    QString title; // the column's tag and its word in a stored column list
    HeadingKind headingKind = HeadingKind::Title;
    QString (*languageString)(const QString&) = nullptr;
    int userField = 0;  // 1 to 6 for the user columns
    QStringList fields; // the Fixtures fields the column stands for
    int initialWidth = 60;
    int resetWidth = 60;
    int defaultPosition = -1; // -1: hidden in the default set

    // The orders in which the column chooser lists the columns.
    enum class ChooserOrder {
        Table,   // Add All, and Remove All keeping "Channel"
        Opening, // the available list as the chooser opens: "Multicore" and "Multicore Way" before "System"
        Blank,   // every column available, as a stored list is read: "Filter" after "Console Patch Layer"
    };

    // The tag the grid column carries (a language string's current text).
    QString Tag() const;
    // The column's word in the column chooser's lists and in a stored column
    // list: the heading text in force for Label, Lamp Power, Repeater,
    // Repeater Port and Weight, the fixed title for every other column.
    QString ChooserTitle() const;
    // The heading shown for the column; user columns ask the open show.
    QString Heading() const;
    // Whether a word of a stored column list names this column: letter case
    // ignored, blanks not trimmed.
    bool Matches(const QString& word) const;

    // The whole table in the order in which the grid's columns are set up.
    static const std::vector<RigDataColumn>& All();
    // The row index of a key (letter case ignored), -1 for no column.
    static int IndexOfKey(const QString& key);
    // The column whose ChooserTitle is `title` as a whole, letter case
    // ignored, in table order; null for any other text ("DMX Profile" too).
    static const RigDataColumn* FindByTitle(const QString& title);
    // All 59 columns in one of the chooser's orders.
    static const std::vector<const RigDataColumn*>& InChooserOrder(ChooserOrder order);
    // The 13 default titles in grid order.
    static QStringList DefaultTitles();
};
