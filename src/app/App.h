#pragma once

#include "platform/FolderItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

class windMain;

// The single application object: program-wide state of one run.
class App : public QObject {
    Q_OBJECT
public:
    static App& instance();

    // Version data shown by the launch window and the About box.
    QString Version = QStringLiteral("v1.4");
    int64_t NonReleaseVersion = 522;
    // 0 development, 1 alpha, 2 beta, 3 final.
    int StageCode = 3;
    int MajorVersion = 1;
    int MinorVersion = 4;
    int BugVersion = 0;

    // The build's platform text, as shown after the build number.
    static QString PlatformText() { return QStringLiteral(" (Linux 64bit)"); }

    // Working copies. CreateTempFile names the working copy of a new show
    // ("Untitled" gives Untitled.orv in the working folder) without touching
    // it; CopyToTempFile copies the user's file there under its own name. Both
    // answer no file after telling the user why.
    std::optional<FolderItem> CreateTempFile(const QString& fileName);
    std::optional<FolderItem> CopyToTempFile(const FolderItem& inSourceFile);
    // Moves a file to the user's trash, where it can be restored.
    bool MoveToTrash(const FolderItem& trashFile);
    // Offers each working copy a crashed run left behind: save it where the
    // user chooses, or move it to the trash. Only the owner of the working
    // folder does this, so another running program's copies are never touched.
    void CheckForTempFile();

    // Show documents are never encrypted, and no key is built into the program.
    QString GetDocumentEncryptionKey() const { return QString(); }

    // The window of the open show; null while no show is open.
    QPointer<windMain> mDocument;
    // Closes the open show (stopping when the user keeps it), then opens a
    // new, empty show in a new window. Answers the new window, or null.
    windMain* CreateNewDocument();

private:
    App() = default;
};
