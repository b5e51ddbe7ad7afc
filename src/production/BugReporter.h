#pragma once

#include "common/ProductInfo.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <typeinfo>
#include <utility>

class QComboBox;
class QDateTime;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace EventGuard {
struct UnhandledError;
}

// The bug reporter: the program's last line of failure handling and the
// window in which a user describes a problem or a wish and sends it to the
// makers or saves it as a text file to e-mail.
//
// Shared members (static) receive failures without any window: an exception
// nothing caught (UnhandledException, from the application object), a
// terminate on the main thread (the global hook) and, at the next start, a
// crash that a fatal signal or a terminate off the main thread recorded in
// the crash file. Each report is one window, created hidden, filled, shown
// modally and deleted; after an exception report the program ends with exit
// code 1. While one report window is open, a further exception is only
// logged: a second report loop inside the first would end the program before
// the first report is sent or saved.
//
// A report goes when the user presses Send, or when a window left alone for a
// minute presses it itself: as one HTTPS (TLS 1.2 or later, the peer verified)
// form post to the endpoint setting; with no endpoint (the default) reports are
// only saved.
//
// Main thread only, except UnhandledException, which hands an exception
// raised on another thread over to the main thread.
class BugReporter : public QDialog {
    Q_OBJECT
public:
    // The program's settings of the bug reporter.
    struct Settings {
        // host, or host:port, of https://<host>/bugreporter.php. Empty: no
        // online check, no network traffic, reports are only saved.
        QString endpointHost;
        // The online check's hosts: the internet counts as reachable when three
        // of them resolve.
        QStringList probeHosts
            = {QStringLiteral("www.wikipedia.org"), QStringLiteral("www.google.com"), QStringLiteral("www.apple.com"),
               QStringLiteral("www.microsoft.com"), QStringLiteral("www.debian.org")};
        // Where saved reports are to be e-mailed.
        QString supportAddress = ProductInfo::SupportEmailAddress();
        int autoSendPeriodMs = 60000;
        int captionRefreshMs = 500;
        // A host's address, empty when it cannot be resolved; the system's
        // resolver unless set. Runs on the main thread.
        std::function<QString(const QString& host)> lookup;
        // Whether the Alt key is down; unless set, the keys of the user's press
        // of Send, and for the caption and the automatic press the keys held now.
        std::function<bool()> altKeyDown;
        // Trusted besides the system's certificate authorities (tests' own).
        QList<QSslCertificate> extraCaCertificates;
    };
    // The settings in force; a window takes a copy when it is made.
    static Settings& DefaultSettings();

    // What the details report of the application object.
    struct ApplicationFacts {
        // The running program file; empty: none known.
        QString executablePath;
        int64_t majorVersion = 0;
        int64_t minorVersion = 0;
        int64_t bugVersion = 0;
        int64_t nonReleaseVersion = 0;
        QString longVersion;
        QString shortVersion;
        QString packageInfo;
    };
    // The application object installs its facts at start-up; none (or no
    // source) stands for a program without an application object.
    using ApplicationSource = std::function<std::optional<ApplicationFacts>()>;
    static void SetApplication(ApplicationSource source);

    // ---- Start and report entry points ----

    // Sets the memory reserve aside, installs the fatal-signal hook (first call
    // only) and the terminate hook, opens this run's crash file in the working
    // folder and reports the crashes earlier runs recorded there, removing
    // their files.
    static void init();
    static bool IsInitialised();
    // Reports an exception that nothing caught and ends the program with exit
    // code 1. One raised off the main thread (or handed over from there) is
    // kept and reported on the main thread's next timer turn: true comes back
    // at once, and a later one before that turn replaces it. While a report
    // window is open the exception is only logged and true comes back.
    static bool UnhandledException(const EventGuard::UnhandledError& error);
    static void UnhandledExceptionTimerAction();
    // A report of a failure a hook caught: `stack` becomes the details' system
    // backtrace; an empty one makes a dummy exception whose stack is shown.
    static void ShowExceptionReporter(const QString& name, const QStringList& stack);
    // User-started reports; the program carries on after them.
    static void showBugReport();
    static void showFeatureRequest();
    // A clean end of the program: this run's crash file goes.
    static void Close();
    // Whether a report window is open.
    static bool IsReporting();

    // Ends the process at once with the code, the debug log flushed first.
    static void Exit(int code);
    // Replaces the process exit (tests record the code instead).
    static void SetExitHandler(std::function<void(int)> exitProcess);
    // Called with each report window once its modal display runs (tests press
    // its buttons there); empty: none.
    static void SetModalHook(std::function<void(BugReporter&)> hook);

    // ---- Presets for the windows made afterwards ----
    static void SetCompanyName(const QString& name, bool readOnly);
    static void SetEmailAddress(const QString& address, bool readOnly);
    static void SetCustomData(const QString& data);
    static QString CompanyName();
    static bool CompanyNameReadOnly();
    static QString EmailAddress();
    static bool EmailAddressReadonly();
    static QString CustomData();

    // ---- Details helpers ----
    // "1499 Bytes", "1 KB", "1500 KB", "1 MB": below 1500 of a unit the next
    // larger one is not used.
    static QString FormatMemory(double bytes);
    // The exception's class name; empty when its type is not known.
    static QString GetExceptionName(const EventGuard::UnhandledError& error);
    // The full class name of a type ("BugReporter", "std::runtime_error").
    static QString GetObjectClassName(const std::type_info& type);
    static void FixLinuxButtons(QWidget* window);

    // ---- Texts (each looked up afresh with its key "BugReporter.<name>") ----
    static QString kBugReporterTitle(const QString& language = {});
    static QString kNameLabel(const QString& language = {});
    static QString kEmailLabel(const QString& language = {});
    static QString kClassificationApplicationFreezed(const QString& language = {});
    static QString kClassificationBug(const QString& language = {});
    static QString kClassificationCrash(const QString& language = {});
    static QString kClassificationDataLoss(const QString& language = {});
    static QString kClassificationFeatureOrder(const QString& language = {});
    static QString kClassificationFeatureRequest(const QString& language = {});
    static QString kClassificationImportantBug(const QString& language = {});
    static QString kClassificationNotSet(const QString& language = {});
    static QString kClassificationPerformance(const QString& language = {});
    static QString kClassificationSecurityProblem(const QString& language = {});
    static QString kClassificationUsability(const QString& language = {});
    static QString kClassificationUserInterface(const QString& language = {});
    static QString kClassificationWish(const QString& language = {});
    static QString kCompanyLabel(const QString& language = {});
    static QString kSubject(const QString& language = {});
    static QString kProblemDescription(const QString& language = {});
    static QString kFeatureRequest(const QString& language = {});
    static QString kProduct(const QString& language = {});
    static QString kReproduce(const QString& language = {});
    static QString kCancel(const QString& language = {});
    static QString kSend(const QString& language = {});
    static QString kSave(const QString& language = {});
    static QString kShowdetails(const QString& language = {});
    static QString kTabPanelApplicationDetails(const QString& language = {});
    static QString kTabPanelDescription(const QString& language = {});
    static QString kTabPanelYourDetails(const QString& language = {});
    static QString kquitLabel(const QString& language = {});
    static QString kContinueLabel(const QString& language = {});
    static QString kContinueQuestion(const QString& language = {});
    static QString kContinueExplanation(const QString& language = {});
    static QString kFailedToCreateTextFile(const QString& language = {});
    static QString kFileSaved(const QString& language = {});
    static QString kDescription(const QString& language = {});
    static QString kClassification(const QString& language = {});
    static QString kInternetTrouble(const QString& language = {});
    static QString kReasonCrash(const QString& language = {});
    static QString kReasonBugReport(const QString& language = {});
    static QString kReasonException(const QString& language = {});
    static QString kReasonFeature(const QString& language = {});
    static QString kComputer(const QString& language = {});

    // ---- One report window ----

    // Made hidden, its fields opened and its countdown started.
    explicit BugReporter(QWidget* parent = nullptr);
    ~BugReporter() override;

    // Whether the online check found the internet: sending or saving.
    bool HaveInternet = false;
    // A hook's stack lines: the details' closing block.
    QStringList BackTraceLines;
    // The failure's name or "Feature Request": the details' first line.
    QString ReasonText;
    // The details text (SetDetails), lines joined with the native line end.
    QString iDetails;

    QLabel* Status() const { return mStatus; }
    QPushButton* SendButton() const { return mSendButton; }
    QPushButton* CancelButton() const { return mCancelButton; }
    QTimer* Timer1() const { return mTimer1; }
    QNetworkAccessManager* sock() const { return mSock; }
    QTimer* AutoSendTimer() const { return mAutoSendTimer; }
    QTabWidget* Tab() const { return mTab; }
    QPlainTextEdit* iDescription() const { return mDescription; }
    QLabel* StaticText4() const { return mStaticText4; }
    QLabel* StepLabel() const { return mStepLabel; }
    QPlainTextEdit* iSteps() const { return mSteps; }
    QLabel* Reason() const { return mReason; }
    QLineEdit* iName() const { return mName; }
    QLabel* LabelName() const { return mLabelName; }
    QLineEdit* iCompany() const { return mCompany; }
    QLabel* LabelCompany() const { return mLabelCompany; }
    QLineEdit* iEmail() const { return mEmail; }
    QLabel* LabelEmail() const { return mLabelEmail; }
    QLineEdit* iComputer() const { return mComputer; }
    QLabel* LabelComputer() const { return mLabelComputer; }
    QLineEdit* iProduct() const { return mProduct; }
    QLabel* LabelProduct() const { return mLabelProduct; }
    QComboBox* iClassification() const { return mClassification; }
    QLabel* LabelClassification() const { return mLabelClassification; }
    QLabel* LabelComment() const { return mLabelComment; }
    QPlainTextEdit* iComment() const { return mComment; }

    // Configuration before the window is shown.
    void SetClassificationBugReport();
    void SetClassificationFeatureRequest();
    void DisableSteps();
    // Gathers the details (and echoes rows 1 to 53 to the debug log); a row
    // whose figure cannot be read shows "n/a". `error` may be null.
    void SetDetails(const EventGuard::UnhandledError* error);
    // The online check: three of the probe hosts resolving make the button
    // send, else it saves. No check without an endpoint.
    void CheckSending();
    // Shows the window modally; returns once it has closed.
    void ShowModal();

    // The report's lines (reason, reporter, texts, details).
    QStringList MakeReport() const;
    void DoSend();
    void DoSave();
    // "yyyy-MM-dd HH:mm:ss"; "n/a" for a null date.
    QString DateString(const QDateTime& date) const;
    // Writes the text to the debug log and gives it back.
    QString log(const QString& text) const;
    // Whether an upload is under way.
    bool IsSending() const { return !mReply.isNull(); }

    // Event handlers.
    void SendButton_Action();
    void CancelButton_Action();
    void Timer1_Action();
    void AutoSendTimer_Action();
    void sock_Connected();
    void sock_Error(int code);
    void sock_PageReceived(const QString& url, int httpStatus, const QList<std::pair<QByteArray, QByteArray>>& headers,
                           const QString& content);
    void Tab_Change();
    void Tab_Open();
    void iDescription_Open() {}
    void iDescription_TextChange() { Tab_Change(); }
    void iSteps_Open() {}
    void iSteps_TextChange() { Tab_Change(); }
    void iName_Open(QLineEdit* field);
    void iCompany_Open(QLineEdit* field);
    void iEmail_Open(QLineEdit* field);
    void iComputer_Open(QLineEdit* field);
    void iProduct_Open(QLineEdit* field);
    void Event_Open();

protected:
    // Esc and the close box press Cancel.
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum Anchor : unsigned { L = 1, T = 2, R = 4, B = 8 };
    struct Placement {
        QWidget* widget;
        QRect rect; // in window coordinates at the design size
        unsigned anchors;
    };

    void Layout();
    void CreateControls();
    void _CreateControls0();
    template <class W>
    W* place(W* widget, const char* name, QRect rect, unsigned anchors);
    void placeControls();
    void closeWindow();
    void abortUpload();
    void uploadFinished(QNetworkReply* reply);
    // Alt as the user's press of Send brought it, or (for the timers) as held
    // at this moment.
    bool altKeyDown(bool atPress) const;

    static std::optional<ApplicationFacts> application();
    static void reportNow(const EventGuard::UnhandledError& error);
    static void keepForTheMainThread(const EventGuard::UnhandledError& error);
    static void startDelayedTimer();
    static void reportEarlierCrashes();

    Settings mSettings;
    QList<Placement> mPlacements;
    QPointer<QNetworkReply> mReply;
    // The Send button is being pushed by the automatic send.
    bool mPushedByTimer = false;

    QLabel* mStatus = nullptr;
    QPushButton* mSendButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    QTimer* mTimer1 = nullptr;
    QNetworkAccessManager* mSock = nullptr;
    QTimer* mAutoSendTimer = nullptr;
    QTabWidget* mTab = nullptr;
    QPlainTextEdit* mDescription = nullptr;
    QLabel* mStaticText4 = nullptr;
    QLabel* mStepLabel = nullptr;
    QPlainTextEdit* mSteps = nullptr;
    QLabel* mReason = nullptr;
    QLineEdit* mName = nullptr;
    QLabel* mLabelName = nullptr;
    QLineEdit* mCompany = nullptr;
    QLabel* mLabelCompany = nullptr;
    QLineEdit* mEmail = nullptr;
    QLabel* mLabelEmail = nullptr;
    QLineEdit* mComputer = nullptr;
    QLabel* mLabelComputer = nullptr;
    QLineEdit* mProduct = nullptr;
    QLabel* mLabelProduct = nullptr;
    QComboBox* mClassification = nullptr;
    QLabel* mLabelClassification = nullptr;
    QLabel* mLabelComment = nullptr;
    QPlainTextEdit* mComment = nullptr;
};
