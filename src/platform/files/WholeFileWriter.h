#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QImage;

// Writes a file the user owns so that at every moment it is either the old
// file or the whole new one: the content goes to a hidden temporary file
// beside the target (".<name>.part-<8 hex digits>", the name interrupted show
// saves use too), every write, the flush to disk and the close are checked,
// and only then is the temporary file renamed over the target. Any failure
// removes the temporary file and leaves the target byte for byte as it was.
//
// The object is the device callers write into (XML, image and PDF writers
// included); writes are buffered here and a failed one fails every later one,
// so a caller that checks nothing still learns of it from Commit. The new file
// takes the old one's permission bits (a new one the umask's); a symbolic link
// as target stays and the file it leads to is replaced. One thread at a time.
// Failures are reported, never raised: the Outcome names the failed step,
// its errno and the system's words ("No space left on device").
class WholeFileWriter : public QIODevice {
public:
    // Which step failed. Create and Replace fail when the folder refuses the
    // file (the steps where a file already there would have had to go); Write
    // covers every write, the flush, the sync and the close.
    enum class Step { None, Create, Write, Replace };

    struct Outcome {
        Step failedStep = Step::None;
        int errorNumber = 0;
        QString errorText;
        bool replacing = false; // a file was at the target when the write began
        bool Ok() const { return failedStep == Step::None; }
        // When the folder refused to put a new file in the old one's place
        // (where a save that deletes the old file first would have failed to
        // delete it), the framework's code for it (FolderItem's); else 0.
        int ReplaceRefusedCode() const;
    };

    // Synced: the new file and its folder are flushed to disk before and
    // after the rename. Unsynced, for private temporary files that nothing
    // needs after a power cut, skips both; every write and the close are
    // still checked.
    enum class Sync { ToDisk, None };

    explicit WholeFileWriter(const QString& target, Sync sync = Sync::ToDisk);
    // Cancels unless Commit succeeded.
    ~WholeFileWriter() override;
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // A free-to-try name for the hidden temporary file that replaces `file`:
    // ".<name>.part-<8 hex digits>" in the same folder, the name shortened
    // when `file`'s own is as long as a name may be. Every whole-file
    // replacement (show saves included) names its temporary file so.
    static QString TempNameBeside(const QString& file);

    // Writes `bytes` as the whole new content of `target` (`mode` as open takes it).
    static Outcome Write(const QString& target, const QByteArray& bytes, OpenMode mode = WriteOnly);

    // Writes `image` encoded as `format` (quality as QImageWriter takes it); an
    // image the encoder refuses fails as a cancelled write, in its words.
    static Outcome WriteImage(const QString& target, const QImage& image, const char* format, int quality = -1);

    // Makes the temporary file and opens this device for writing; a mode
    // that reads or appends is refused (Create, EINVAL). With NewOnly no file
    // may be at the target (Create, EEXIST): the new file is written under
    // its own name, with every step checked the same way, and removed again
    // on any failure.
    bool open(OpenMode mode) override;
    // Closing without Commit is a Cancel.
    void close() override { Cancel(); }
    // Flushes, syncs and closes the temporary file, then puts it in the
    // target's place. False, with everything cancelled, on any failure and
    // after Cancel.
    bool Commit();
    // Throws away what was written; the target stays as it was.
    void Cancel();

    QString Target() const { return mTarget; }
    Outcome Result() const { return mOutcome; }
    QString ErrorText() const { return mOutcome.errorText; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool fail(Step step, int err);
    bool openNew();
    bool flushBuffer();
    bool finish();
    void dropTemp();
    void discard();

    QString mTarget;
    QString mReplaced; // the file the rename replaces: the target, its links followed
    QString mTemp;
    int mFd = -1;
    QByteArray mBuffer;
    Outcome mOutcome;
    Sync mSync;
    bool mInPlace = false;
    bool mCommitted = false;
};
