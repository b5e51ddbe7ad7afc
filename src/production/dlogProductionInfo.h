#pragma once

#include "platform/runtime/ModalWorkGuard.h"
#include "production/ProductionInfoRecord.h"

#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

class ImageWell;
class QComboBox;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTabWidget;

// The production information dialog: the show's one production information
// record on six tab pages, edited in place and written back by OK.
//
// One instance at a time, reached through ImplicitInstance, which builds and
// loads a fresh one after each close. It is modal and holds a ModalWorkGuard
// from its opening until its closing has run, so the show it edits cannot be
// closed or replaced underneath it. OK saves through ProductionInfoRecord in
// one transaction; a save that fails shows why and keeps the dialog open with
// the edits. Logos loaded from the show are written back as the very bytes
// they were; only a picture the user drops or chooses is encoded. Every
// closing (OK, Cancel, Escape, the close box) runs Event_Close, which offers
// the e-mail after a completed OK. Main thread only.
class dlogProductionInfo : public QDialog {
public:
    // The open dialog; otherwise a new one loaded from the open show. None
    // (after telling the user) when no show is open or its record cannot be read.
    static dlogProductionInfo* ImplicitInstance(QWidget* parent = nullptr);
    // Runs the dialog modally until it has closed.
    void ShowModal();

    // Where "today" comes from (tests fix the date); an empty function restores the clock.
    static void SetClock(std::function<QDateTime()> clock);

    QTabWidget* tabpTabPanel() const { return mTabPanel; }
    QPushButton* pushDone() const { return mPushDone; }
    QPushButton* pushCancel() const { return mPushCancel; }
    ImageWell* imgeLogo() const { return mImgeLogo; }
    ImageWell* imgeLDLogo() const { return mImgeLDLogo; }
    QComboBox* cmboPaperworkStage() const { return mCmboPaperworkStage; }
    QPushButton* bevlDisclaimer() const { return button("bevlDisclaimer"); }
    QPushButton* bevlCopyright() const { return button("bevlCopyright"); }
    QPushButton* bevlLDLogo() const { return button("bevlLDLogo"); }
    QPushButton* bevlChooseLogo() const { return button("bevlChooseLogo"); }
    QPushButton* bevlClearLogo() const { return button("bevlClearLogo"); }
    QPushButton* bevlPaperworkToday() const { return button("bevlPaperworkToday"); }
    // A text field of the dialog by its control name ("editShowTitle"); null for another name.
    QLineEdit* TextField(const QString& name) const;

    const QString& DisclaimerString() const { return mDisclaimerString; }
    void SetDisclaimerString(const QString& text) { mDisclaimerString = text; }
    const QString& CopyrightString() const { return mCopyrightString; }
    void SetCopyrightString(const QString& text) { mCopyrightString = text; }
    bool AllOK() const { return mAllOK; }
    // The logos as they will be stored (none: null).
    const QImage& LogoPicture() const { return mLogo.picture; }
    const QImage& LDLogoPicture() const { return mLDLogo.picture; }

    void bevlDisclaimer_Action();
    void bevlCopyright_Action();
    void imgeLDLogo_DropObject(const QMimeData* data);
    void imgeLogo_Open(ImageWell* well);
    void imgeLDLogo_Open(ImageWell* well) { imgeLogo_Open(well); }
    void bevlLDLogo_Action();
    void imgeLogo_DropObject(const QMimeData* data);
    void bevlChooseLogo_Action();
    void bevlClearLogo_Action();
    void bevlPaperworkToday_Action();
    void pushDone_Action();
    void pushCancel_Action();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Logo {
        QImage picture; // what OK encodes; none for no logo
    };
    struct Design {
        QWidget* widget;
        QRect rect; // in window coordinates
        int tab;
    };

    explicit dlogProductionInfo(QWidget* parent);

    // Builds the 126 controls (dlogProductionInfoControls.cpp).
    void CreateControls();
    template <class W>
    W* add(W* widget, const char* name, QRect rect, int tab);
    // Puts the controls at their places; `containedOnly` leaves the window's
    // own controls where they are (the opening has put OK and Cancel in order).
    void applyDesignGeometry(bool containedOnly);
    void applyTabOrder();
    QPushButton* button(const char* name) const;

    // Loads the record into the controls; false (after telling the user) when
    // it cannot be read.
    bool Event_Open();
    void Event_Close();
    void showRecord();
    // The controls' values as the record to store; none after telling the
    // user why the fields cannot be stored.
    std::optional<ProductionInfoRecord> recordFromControls();

    // The picture of a dropped item or a chosen file, size-checked and read by
    // its content; null after telling the user when a file does not read.
    // None: nothing was taken; a null picture: a file that gives no picture.
    std::optional<QImage> takePicture(ImageWell* well, const QMimeData* data);
    std::optional<QImage> chooseFile();
    void takeLogo(Logo& logo, ImageWell* well, const QImage& stored, const QImage& shown);
    void fit(ImageWell* well, const QImage& picture);
    static QImage scaledForShow(const QImage& picture);

    QTabWidget* mTabPanel = nullptr;
    QPushButton* mPushDone = nullptr;
    QPushButton* mPushCancel = nullptr;
    ImageWell* mImgeLogo = nullptr;
    ImageWell* mImgeLDLogo = nullptr;
    QComboBox* mCmboPaperworkStage = nullptr;
    QList<Design> mDesign;

    ProductionInfoRecord mRecord;
    Logo mLogo;
    Logo mLDLogo;
    QString mDisclaimerString;
    QString mCopyrightString;
    bool mAllOK = false;
    bool mClosing = false;
    std::optional<ModalWorkGuard> mGuard;
};
