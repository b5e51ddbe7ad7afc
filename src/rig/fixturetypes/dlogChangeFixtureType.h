#pragma once

#include <QDialog>
#include <functional>

class KEPopupMenu;
class QLabel;
class QPushButton;

// Picks a manufacturer, one of its library profiles and one of that
// profile's DMX modes in three cascading popups; OK hands the three names, as
// stored, to the rig data view's SetSelectionToFixtureType and, once that has
// changed at least one fixture, has the show take the library's copy of the
// profile (so an empty selection or a failed lookup leaves the show's own
// copy and its wheel loads alone). A choice with an empty part changes
// nothing, yet OK still confirms. One dialog per use, window-modal on its
// parent, holding the ModalWorkGuard while shown; main thread only.
class dlogChangeFixtureType : public QDialog {
public:
    // Applies a complete choice (manufacturer, fixture type, mode); true when
    // it changed at least one fixture.
    using Apply = std::function<bool(const QString&, const QString&, const QString&)>;
    // Copies the library profile of that name into the show.
    using CopyProfile = std::function<void(const QString&)>;

    explicit dlogChangeFixtureType(QWidget* parent = nullptr);

    void SetApply(Apply apply) { mApply = std::move(apply); }
    void SetCopyProfile(CopyProfile copy) { mCopyProfile = std::move(copy); }

    // Fills the manufacturers, none chosen, shows the dialog modally and
    // answers whether OK closed it.
    bool ShowDialog();
    void Action_ManufacturerPopup();
    void Action_FixturePopup();
    void ChangeFixtureType(const QString& manufacturer, const QString& fixtureType, const QString& mode);
    void pushOK_Action();
    void pushCancel_Action();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    KEPopupMenu* popmManufacturer = nullptr;
    QLabel* Label3 = nullptr;
    KEPopupMenu* popmFixture = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;
    KEPopupMenu* popmMode = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;

    bool mUserConfirmed = false;

private:
    void Event_Open();

    Apply mApply;
    CopyProfile mCopyProfile;
};
