#pragma once

#include "commands/ISwapOutView.h"
#include "common/observers/IMessageObserver.h"
#include "presets/swapout/SwapOutModel.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IMessageSubject;

class ListSheet;
class PhotoDisplayCanvas;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class WindowSplitter;
class CPresetData_PresetInfo;
class CReferenceImage;
struct FixtureZoomPhotos;

// The channel swap-out view: preset documentation by fixture (page 3). A thin
// widget over SwapOutModel: it lists the channel entries of one channel or
// fixture number, steps through the documented numbers and shows the selected
// entry's channel, preset and focus-cue photos.
class cntSwapOut : public QWidget, public ISwapOutView, public IMessageObserver {
public:
    explicit cntSwapOut(QWidget* parent = nullptr);
    ~cntSwapOut() override;
    // Follows this console's selections (while following is on); a console
    // made anew replaces the old one, the same one is registered once.
    void SetConsole(const std::shared_ptr<IMessageSubject>& console);
    // The show's console was made anew (an import changed the console): a
    // view that followed the old one follows this one; a view that started
    // without a console stays without one.
    void ConsoleReplaced(const std::shared_ptr<IMessageSubject>& console);
    void NotificationReceived(const QString& key, const QVariant& value) override;
    // Prepares the view for a show just created or opened.
    virtual void InitView();
    // The view's own string commands; the parameter is empty unless the
    // action names one. Unknown actions change nothing.
    virtual void UserActionDispatch(const QString& action, const QString& parameter);
    // Keeps the list's column widths for the next window.
    void Event_Close();
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
    // Lists the number on show again and selects the preset selected before;
    // nothing while no number was entered.
    void Action_RefreshView() override;

    // Rebuilds the list for a number now, in the popup's order.
    void PopulatePresetList(int64_t channelFixtureNumber, bool isChannel, bool hideIgnored);
    void BuildChannelFixtureList();
    void SetChannelFixturePointer(int64_t channelFixtureNumber, bool isChannel);
    void Action_NextChannelFixture();
    void Action_PreviousChannelFixture();
    void DisplayFocusNotes();
    // Shows the current photo of the chosen source; a new selection (reset)
    // starts each source at its first filled slot.
    void DisplayPhoto(bool reset);
    void ResizePhotoCanvas();
    void DisplayNoPreset();
    // Reads each listed entry's focused flag back from the show.
    void Action_RefreshFocussedFlags() override;
    // Ticks or unticks the channel in one entry (by its UUID) as one step.
    void Action_SetChannelFocusedFlag(const QString& uuid, bool focused);
    // The same for every listed entry whose flag differs, as one step.
    void Action_SetChannelToFocussed();
    void Action_SetChannelToUnfocussed();
    // Write one new text into the note, focus cue or set of the channel entry
    // of every selected row, top to bottom, as one undo step named after the
    // number of selected rows; an entry whose text already reads the same in
    // any letter case gets no command. The set edit has no action string and
    // its column is not editable: it runs only when called.
    void Action_EditChannelNote(const QString& note);
    void Action_EditChannelCue(const QString& cue);
    void Action_EditChannelSet(const QString& set);
    // True when the highest selected row is the last one (an empty list too).
    bool IsLastPresetSelected();
    // The channel entry of the one selected row and the preset entry it
    // belongs to, each loaded from the show at the call: an edit such as a
    // split moves an entry to another preset while the list still shows it.
    // Null unless exactly one row with a key is selected; a key that no stored
    // row has gives a record with its initial values.
    std::unique_ptr<CPresetData_PresetInfo> GetSelectedPresetObject();
    std::unique_ptr<CPresetData_PresetInfo> GetSelectedPresetParentObject();
    // The listed rows as the model built them, in list order.
    const std::vector<SwapOutModel::Row>& Rows() const { return mRows; }

    // Colours the canvas's channel marks, gives the ribbon its icon and keeps
    // the colour in the show's preferences, marking the show changed.
    void UpdateHighlightColour(const QColor& colour);
    // Opens the modal photo zoom on the selected entry's photos.
    void Action_ZoomPhoto();
    // What the zoom dialog shows: the selected entry's preset photos and its
    // first channel photo, read afresh at every display.
    FixtureZoomPhotos ZoomPhotos() const;

    // The show window's virtual console, which InitView follows; it may be made anew per show.
    std::function<std::shared_ptr<IMessageSubject>()> ConsoleSource;
    // The preset last recalled on the show's console ("type,ID"), empty when none.
    std::function<QString()> LastRecalledPresetSource;
    // The main window's ribbon takes the highlight colour's icon through this.
    std::function<void(const QImage&)> HighlightIconChanged;
    // The open show's reference image of a number, or null; none without a show.
    std::function<std::shared_ptr<CReferenceImage>(int64_t)> ReferenceImageSource;

    int64_t mCurrentChannelPhoto = 1;
    int64_t mCurrentCuePhoto = 1;
    int64_t mCurrentPresetPhoto = 1;
    int64_t mNumberOfChannelPhotos = 0;
    int64_t mNumberOfPresetPhotos = 0;
    int64_t mNumberOfCuePhotos = 0;
    QString mCurrentCueNumber;
    bool mFollowConsole = false;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setChannelFocusedFlag(const QString& uuid, bool focused);
    void setListedChannelsFocused(bool focused);
    int64_t currentNumber() const;
    void displaySteps();
    void placeControls();
    void selectPreset(const QString& key);
    void selectRelative(int step);
    void stepPhoto(int step);
    const SwapOutModel::PhotoSlots& shownSlots() const;
    int64_t shownCount() const;
    int64_t& shownOrdinal();

    QGroupBox* mGrpbChannel = nullptr;
    QLineEdit* mEditChanFix = nullptr;
    QRadioButton* mRadoChannel = nullptr;
    QRadioButton* mRadoFixture = nullptr;
    QPushButton* mBevlDisplay = nullptr;
    QToolButton* mUpArrow = nullptr;
    QToolButton* mDownArrow = nullptr;
    QComboBox* mPopmOrderBy = nullptr;
    QCheckBox* mCkbxHideIgnored = nullptr;
    QLabel* mLablFixtureType = nullptr;
    QLabel* mLablDisplayedPresetCount = nullptr;
    ListSheet* mListPresets = nullptr;
    QGroupBox* mGrpbFocusNotes = nullptr;
    QLabel* mLablPresetInfo = nullptr;
    QLabel* mLablFocusCue = nullptr;
    QLabel* mLablSet = nullptr;
    QPlainTextEdit* mTextNote = nullptr;
    // The preset whose note the note area shows.
    QString mNoteShownFor;
    QGroupBox* mGrpbFocusImage = nullptr;
    PhotoDisplayCanvas* mPhotoCanvas = nullptr;
    QPushButton* mBevlPrevious = nullptr;
    QPushButton* mBevlNext = nullptr;
    QLabel* mLablNotesPhotoNumber = nullptr;
    QRadioButton* mRadoNotesChannel = nullptr;
    QRadioButton* mRadoNotesPreset = nullptr;
    QRadioButton* mRadoNotesCue = nullptr;
    QLabel* mLablNotesCaption = nullptr;
    QLabel* mLablReferenceState = nullptr;
    WindowSplitter* mSpltHorizontal = nullptr;

    enum class ChannelField { Note, Cue, Set };
    void editChannelEntries(ChannelField field, const QString& text);
    // Puts the stored note or cue of the row's entry into its cell (columns 3
    // and 4, the ones typed into); any other cell is left as it is.
    void showStoredCellText(int64_t row, int64_t column);

    std::vector<SwapOutModel::Row> mRows;
    int64_t mListedNumber = 0;
    bool mListedIsChannel = true;
    SwapOutModel::Stepper mChannels;
    SwapOutModel::Stepper mFixtures;
    SwapOutModel::PhotoSlots mChannelPhotos;
    SwapOutModel::PhotoSlots mPresetPhotos;
    SwapOutModel::PhotoSlots mCuePhotos;
    bool mRebuilding = false;
    bool mQuiet = false;
    bool mPlacing = false;
    std::weak_ptr<IMessageSubject> mConsole;
    // Registered on a console: kept after that console has gone.
    bool mOnConsole = false;
};
