#pragma once

#include <QByteArray>
#include <QPageLayout>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <memory>

class FwGraphics;
class QWidget;

// The drawing surface a print dialog gives: draws on the printer's pages in
// its device pixels (origin at the printable area's corner), with the range
// and copies the user chose. The printout goes to the printer when the surface
// is destroyed. Main thread only.
class PrinterGraphics {
public:
    virtual ~PrinterGraphics() = default;
    virtual FwGraphics& Graphics() = 0;
    // The chosen range, counted from 1; "all pages" is 1 to the page count the
    // dialog was shown with.
    virtual int FirstPage() const = 0;
    virtual int LastPage() const = 0;
    // At least 1; the printer itself prints each page once, so the caller
    // loops over the copies.
    virtual int Copies() const = 0;
    // Ends the page and starts the next one.
    virtual void NextPage() = 0;
};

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
    // The most dots per inch a printer surface may have (0: the printer's own).
    int MaxHorizontalResolution() const { return mMaxHorizontalDpi; }
    int MaxVerticalResolution() const { return mMaxVerticalDpi; }
    void MaxHorizontalResolution(int dpi) { mMaxHorizontalDpi = std::max(0, dpi); }
    void MaxVerticalResolution(int dpi) { mMaxVerticalDpi = std::max(0, dpi); }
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

    // The platform's print dialog for this setup, offering pages 1 to
    // `pageCount`; none when the user cancelled. On acceptance the setup holds
    // the printer's paper, margins and resolution (at most the maximum
    // resolution), so PageWidth .. PageTop describe the surface.
    std::unique_ptr<PrinterGraphics> ShowPrinterDialog(QWidget* parent = nullptr, int pageCount = 1);
    // Replaces the print dialog (tests); an empty function restores it.
    using PrintDialogRunner
        = std::function<std::unique_ptr<PrinterGraphics>(PrinterSetup& setup, QWidget* parent, int pageCount)>;
    static void SetPrintDialogRunner(PrintDialogRunner runner);

    friend bool operator==(const PrinterSetup& a, const PrinterSetup& b);

private:
    QPageLayout mLayout;
    int mHorizontalDpi = 72;
    int mVerticalDpi = 72;
    int mMaxHorizontalDpi = 0;
    int mMaxVerticalDpi = 0;
};
