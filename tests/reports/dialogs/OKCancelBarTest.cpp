/*
 * Exercises the OK/Cancel button bar inside a real QDialog: captions, button order, placement,
 * keyboard events and hiding. Each test builds a Holder, whose constructor captions and places the
 * bar and then runs its open step. The checks therefore see the state a user would meet when the
 * dialog opens.
 */
#include "reports/kit/dialogs/ccOKCancel.h"

#include "platform/text/LocalizedStrings.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Holder {
    QDialog dialog;
    ccOKCancel* bar = nullptr;
    QLineEdit* field = nullptr;

    Holder()
    {
        dialog.resize(400, 200);
        field = new QLineEdit(&dialog);
        bar = new ccOKCancel(&dialog);
        // This caption must not survive: OpenStep replaces it with the one of the language in
        // force, so the tests expect "OK" or the translated text.
        bar->SetDefaultButtonCaption(QStringLiteral("Layout OK"));
        bar->PlaceBottomRight(13);
        bar->OpenStep();
    }
};

} // namespace

TEST(OKCancelBar, OpenStepPutsOKLeftAsDefaultAndCancelRight)
{
    Holder h;
    EXPECT_EQ(h.bar->DefaultButtonCaption(), "OK");
    EXPECT_EQ(h.bar->CancelButtonCaption(), "Cancel");
    EXPECT_EQ(h.bar->pbLeft()->text(), "OK");
    EXPECT_LT(h.bar->pbLeft()->x(), h.bar->pbRight()->x());
    EXPECT_TRUE(h.bar->pbLeft()->isDefault());
    EXPECT_FALSE(h.bar->pbRight()->isDefault());
    // A gap of 20 on the right and 13 below a bar of 172 by 27 gives left 400 - 20 - 172 = 208 and
    // top 200 - 13 - 27 = 160.
    EXPECT_EQ(h.bar->geometry(), QRect(400 - 20 - 172, 200 - 13 - 27, 172, 27));
}

TEST(OKCancelBar, TheOpenStepTakesTheCaptionsOfTheLanguageInForce)
{
    LocalizedStrings::SetSource([](const QString& name, const QString&) -> std::optional<QString> {
        if (name == "ccOKCancel.kOK")
            return QStringLiteral("Gut");
        if (name == "ccOKCancel.kCancel")
            return QStringLiteral("Abbrechen");
        return std::nullopt;
    });
    Holder h;
    // Dropping the source before the checks keeps it from leaking into other tests. The bar still
    // says "Gut" because it took its captions at the open step, while kOK() looks the text up anew
    // and falls back to "OK".
    LocalizedStrings::SetSource({});
    EXPECT_EQ(h.bar->DefaultButtonCaption(), "Gut");
    EXPECT_EQ(h.bar->CancelButtonCaption(), "Abbrechen");
    EXPECT_EQ(ccOKCancel::kOK(), "OK");
}

TEST(OKCancelBar, ReturnAndEscapeRaiseOneEventEachAndCloseNothing)
{
    Holder h;
    h.dialog.show();
    h.dialog.activateWindow();
    h.field->setFocus();
    QSignalSpy ok(h.bar, &ccOKCancel::OKClicked);
    QSignalSpy cancel(h.bar, &ccOKCancel::CancelClicked);
    QTest::keyClick(h.field, Qt::Key_Return);
    QTest::keyClick(h.field, Qt::Key_Escape);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(cancel.count(), 1);
    // Nobody handled either press: the dialog stays open.
    EXPECT_TRUE(h.dialog.isVisible());
}

TEST(OKCancelBar, EmptyCaptionsHideOnlyTheCancelButton)
{
    Holder h;
    // isVisible is true only when the ancestors are shown too, so without this line the visible
    // cases could not pass.
    h.dialog.show();
    h.bar->SetCancelButtonCaption(QString());
    EXPECT_FALSE(h.bar->pbRight()->isVisible());
    h.bar->SetCancelButtonCaption(QStringLiteral("Later"));
    EXPECT_TRUE(h.bar->pbRight()->isVisible());
    EXPECT_EQ(h.bar->CancelButtonCaption(), "Later");
    h.bar->SetDefaultButtonCaption(QString());
    EXPECT_TRUE(h.bar->pbLeft()->isVisible());
    EXPECT_EQ(h.bar->DefaultButtonCaption(), "");
}

TEST(OKCancelBar, StaysInTheCornerWhenTheDialogIsResized)
{
    Holder h;
    h.dialog.show();
    h.dialog.resize(600, 300);
    EXPECT_EQ(h.bar->geometry(), QRect(600 - 20 - 172, 300 - 13 - 27, 172, 27));
    EXPECT_EQ(h.bar->pbLeft()->size(), QSize(80, 20));
}
