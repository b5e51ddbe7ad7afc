/*
 * Finds widgets by object name inside a window and plays mouse events on them, as a user would.
 * When a clicking helper finds no such widget the test fails with its name, but the assertion
 * leaves only the helper, not the calling test.
 */
#include "support/UserInput.h"

#include "platform/widgets/FwListBox.h"
#include "support/ListCells.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

void ClickButton(QWidget* window, const char* button)
{
    auto* push = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(push) << button;
    QTest::mouseClick(push, Qt::LeftButton);
}

void Tick(QWidget* window, const char* box)
{
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(box));
    ASSERT_TRUE(button) << box;
    // Aims 8 pixels from the left edge, where a left-to-right box draws its indicator; the centre
    // of a wide widget can lie beyond the caption.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void ClickCell(QWidget* window, const char* list, int64_t row, int64_t column, bool checkBox)
{
    auto* box = window->findChild<FwListBox*>(QString::fromLatin1(list));
    ASSERT_TRUE(box) << list;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, CellPoint(*box, row, column, checkBox));
}

void ChoosePopupEntry(QWidget* window, const char* popup, const QString& entry)
{
    auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(popup));
    ASSERT_TRUE(combo) << popup;
    // findText matches the whole text and gives -1 when the entry is absent.
    const int index = combo->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    // A box the user can type into opens its list only from its arrow.
    QPoint at = combo->rect().center();
    if (combo->isEditable()) {
        QStyleOptionComboBox option;
        // initFrom fills in only the general widget state, so the combo box fields that the style
        // reads are set by hand.
        option.initFrom(combo);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        at = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).center();
    }
    QTest::mouseClick(combo, Qt::LeftButton, {}, at);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000));
    const QRect row = list->visualRect(combo->model()->index(index, 0));
    // An opened list takes no click made as quickly as a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(list->viewport(), row.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 2000));
}

// A missing popup gives an empty list rather than a failure, the same as a popup without entries.
QStringList PopupEntries(QWidget* window, const char* popup)
{
    QStringList out;
    if (auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(popup)))
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
    return out;
}
