/*
 * Fills one combo box from profiles stored by the fixture and checks the rows, their tags and the
 * selected row. A fill replaces the rows the box held before, so the tests reuse one box across
 * calls. The last argument names the row to select, matched without regard to case. When it is
 * empty, the row flagged as default in the profile is chosen, and the index is -1 if there is
 * none.
 */
#include "profiles/library/ProfilePopups.h"
#include "support/ProfileLibraryFixture.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class ProfilePopupsTest : public ProfileLibraryFixture {
protected:
    static QStringList rows(const QComboBox& popup)
    {
        QStringList out;
        for (int i = 0; i < popup.count(); ++i)
            out << popup.itemText(i);
        return out;
    }
};

TEST_F(ProfilePopupsTest, DMXModePopupTagsByNumberAndSelectsTheLastFlaggedDefault)
{
    // Mode 3 is flagged as default but has no name, so it gets no row and cannot be selected. Of
    // modes 2 and 4 the later one wins, which is row 2 because the unnamed mode 3 leaves no gap.
    // The tag still holds 4, so read the mode number from the tag and not from the row.
    addProfile("Spot", "Acme",
               {{"Control_DMXModeName1", "Basic"},
                {"Control_DMXModeName2", "Std & Fine"},
                {"Control_DMXModeName4", "Extended"},
                {"Control_DMXModeDefault2", true},
                {"Control_DMXModeDefault4", true},
                {"Control_DMXModeDefault3", true}});
    QComboBox popup;
    popup.addItems({"old", "rows"});
    popup.setCurrentIndex(1);
    ProfilePopups::FillDMXModePopup("Spot", &popup, "");
    EXPECT_EQ(rows(popup), QStringList({"Basic", "Std & Fine", "Extended"}));
    EXPECT_EQ(popup.itemData(0).toLongLong(), 1);
    EXPECT_EQ(popup.itemData(1).toLongLong(), 2);
    EXPECT_EQ(popup.itemData(2).toLongLong(), 4);
    EXPECT_EQ(popup.currentIndex(), 2);

    ProfilePopups::FillDMXModePopup("Spot", &popup, "std & FINE");
    EXPECT_EQ(popup.currentIndex(), 1);
    // A name that matches no row clears the selection instead of falling back to the default.
    ProfilePopups::FillDMXModePopup("Spot", &popup, "Nothing");
    EXPECT_EQ(popup.currentIndex(), -1);
    ProfilePopups::FillDMXModePopup("Missing", &popup, "");
    EXPECT_EQ(popup.count(), 0);
    EXPECT_EQ(popup.currentIndex(), -1);
}

TEST_F(ProfilePopupsTest, ManufacturerPopupKeepsTheStoredTextAsTagAndSortsByBytes)
{
    // In byte order "B" (0x42) comes before "b" (0x62), so the two spellings stay separate rows,
    // while the two "Acme" profiles share one.
    addProfile("A", "b&c");
    addProfile("B", "B&C");
    addProfile("C", "Acme");
    addProfile("D", "Acme");
    QComboBox popup;
    QSignalSpy changes(&popup, &QComboBox::currentIndexChanged);
    ProfilePopups::FillManufacturerPopup(&popup, "b&C");
    EXPECT_EQ(rows(popup), QStringList({"Acme", "B&C", "b&c"}));
    EXPECT_EQ(popup.itemData(1).toString(), "B&C");
    EXPECT_EQ(popup.currentIndex(), 2); // both match when case is ignored: the later row
    EXPECT_EQ(changes.count(), 1);      // the selection reaches the change handler once

    ProfilePopups::FillProfileNamePopup("Acme", &popup, "d");
    EXPECT_EQ(rows(popup), QStringList({"C", "D"}));
    EXPECT_EQ(popup.currentIndex(), 1);
}

TEST_F(ProfilePopupsTest, LensAndBayPopups)
{
    addProfile("Spot", "Acme",
               {{"Optical_FrontLensName2", "Wide & Far"},
                {"Optical_InternalLensName3", "Zoom"},
                {"Optical_FrontLensName5", "Narrow"},
                {"Optical_FrontLensDefault5", true},
                {"Bay_DefaultItem1", "Iris"},
                {"Bay_OptionalItemC1", "Frost"},
                {"Bay_OptionalItemB2", "Prism"}});
    QComboBox popup;
    ProfilePopups::FillFrontLensPopup("Spot", &popup, "");
    EXPECT_EQ(rows(popup), QStringList({"Wide & Far", "Narrow"}));
    EXPECT_EQ(popup.currentIndex(), 1);
    // Lens rows carry no tag: only a DMX mode row is tagged with its number.
    EXPECT_FALSE(popup.itemData(0).isValid());
    EXPECT_FALSE(popup.itemData(1).isValid());
    ProfilePopups::FillInternalLensPopup("Spot", &popup, "");
    EXPECT_EQ(rows(popup), QStringList({"Zoom"}));
    EXPECT_FALSE(popup.itemData(0).isValid());

    ProfilePopups::FillBay1ItemPopup("Spot", &popup, "");
    EXPECT_EQ(rows(popup), QStringList({"Iris", "Frost"}));
    // The default item is listed before the optional ones and is selected when no name is passed.
    // Bay 2 below has only an optional item, so nothing is selected there.
    EXPECT_EQ(popup.currentIndex(), 0);
    ProfilePopups::FillBay1ItemPopup("Spot", &popup, "frost");
    EXPECT_EQ(popup.currentIndex(), 1);
    ProfilePopups::FillBay2ItemPopup("Spot", &popup, "");
    EXPECT_EQ(rows(popup), QStringList({"Prism"}));
    EXPECT_EQ(popup.currentIndex(), -1);
}

} // namespace
