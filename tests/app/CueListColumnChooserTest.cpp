// The cue list column chooser as the show window opens it.

#include "AppTestFixture.h"

#include "cues/cntCueList.h"
#include "cues/dlogCueListColumnSelect.h"
#include "platform/ModalWorkGuard.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

class CueListColumnChooserApp : public AppTestFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        start();
        window = app.CreateNewDocument();
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        if (window) {
            window->SetContentsChanged(false);
            window->close();
        }
        AppTestFixture::TearDown();
    }
    // Runs "Set Columns" on the show's cue list view; `whileOpen` gets the
    // chooser once its modal loop runs and must close it.
    void setColumns(const std::function<void(dlogCueListColumnSelect*)>& whileOpen)
    {
        bool ran = false;
        QTimer::singleShot(0, window, [&] {
            ran = true;
            auto* d = dynamic_cast<dlogCueListColumnSelect*>(QApplication::activeModalWidget());
            EXPECT_NE(d, nullptr);
            if (d)
                whileOpen(d);
        });
        window->viewCueList()->UserActionDispatch(QStringLiteral("Set Columns"), QString());
        EXPECT_TRUE(ran);
    }

    QPointer<windMain> window;
};

TEST_F(CueListColumnChooserApp, SetColumnsOpensTheChooserModalToTheShowWindowAndHoldsTheShow)
{
    setColumns([&](dlogCueListColumnSelect* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Cue List Columns"));
        EXPECT_EQ(d->windowModality(), Qt::WindowModal);
        EXPECT_EQ(d->parentWidget(), window.data());
        EXPECT_EQ(d->size(), QSize(705, 648));
        EXPECT_TRUE(ModalWorkGuard::IsHeld());
        // Nothing takes the show away while the chooser works on it.
        EXPECT_EQ(app.CreateNewDocument(), nullptr);
        EXPECT_FALSE(window->close());
        EXPECT_EQ(app.mDocument, window);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_TRUE(window);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
