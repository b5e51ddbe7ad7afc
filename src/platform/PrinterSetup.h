#pragma once

#include <QByteArray>
#include <QPageLayout>

#include <cstdint>
#include <functional>

class QWidget;

// The framework's printer page setup: a page layout (paper, orientation,
// margins) and a resolution, with every size in dots at that resolution.
// A new setup is US Letter, portrait, quarter-inch margins, at 72 dots per
// inch, so dots are points until the user picks otherwise.
//
// SetupString is this program's own form of the settings ("ORVPS1" and a
// JSON text): it round-trips everything above. A string in any other form
// (made by another system's printing) is ignored and changes nothing. The
// page setup dialog edits the setup in place. A value type; main thread only
// for the dialog.
class PrinterSetup {
public:
    PrinterSetup();

    QPageLayout PageLayout() const { return mLayout; }
    void SetPageLayout(const QPageLayout& layout);

    int HorizontalResolution() const { return mHorizontalDpi; }
    int VerticalResolution() const { return mVerticalDpi; }
    int MaxHorizontalResolution() const { return mHorizontalDpi; }
    int MaxVerticalResolution() const { return mVerticalDpi; }
    // Both at least 1 dot per inch.
    void SetResolution(int horizontal, int vertical);

    // The paper, in dots.
    int64_t PageWidth() const;
    int64_t PageHeight() const;
    // The printable area's origin relative to the paper's (0 or negative, as
    // the framework gives it) and its size, in dots.
    int64_t PageLeft() const;
    int64_t PageTop() const;
    int64_t Width() const;
    int64_t Height() const;

    bool Landscape() const { return mLayout.orientation() == QPageLayout::Landscape; }
    void Landscape(bool landscape);

    QByteArray SetupString() const;
    // False, with nothing changed, for a string not in this program's form.
    bool SetupString(const QByteArray& settings);

    // The platform's page setup dialog; true when the user accepted (the
    // setup then holds the choices).
    bool PageSetupDialog(QWidget* parent = nullptr);
    // Replaces the dialog (tests); an empty function restores it.
    using DialogRunner = std::function<bool(PrinterSetup& setup, QWidget* parent)>;
    static void SetDialogRunner(DialogRunner runner);

    friend bool operator==(const PrinterSetup& a, const PrinterSetup& b);

private:
    int64_t dots(double points, int dpi) const;

    QPageLayout mLayout;
    int mHorizontalDpi = 72;
    int mVerticalDpi = 72;
};
