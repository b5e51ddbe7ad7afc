/*
 * Turns the stacks of one XML document into a queue of events, parsed on a worker thread and taken
 * one by one by the caller of Next. A single mutex and condition variable guard the queue and
 * serve both sides: push sleeps while the queue is full, Next while it is empty. The worker ends
 * by queuing one End or Error event and then marking the queue finished. Destruction instead stops
 * it at its next push, and the join waits for that.
 */
#include "imports/vx76/Vx76StackEvents.h"

#include "imports/vx76/Vx76DocumentSource.h"

#include <QXmlStreamReader>
#include <utility>

namespace {

// Case is ignored, so "Stacks" and "STACKS" both match "stacks".
bool isName(QStringView name, const char* wanted) { return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0; }

Vx76StackEvent event(Vx76StackEvent::Kind kind)
{
    Vx76StackEvent e;
    e.kind = kind;
    return e;
}

} // namespace

// A limit of 0 is raised to 1, since push waits for a size below the limit and would otherwise
// never queue anything.
Vx76StackEventReader::Vx76StackEventReader(const QString& path, bool stripped, size_t ahead) : mAhead(ahead == 0 ? 1 : ahead)
{
    // Started in the body, once the mutex, queue and flags exist. The path is captured by copy
    // because the thread can outlive the caller's string.
    mThread = std::thread([this, path, stripped] { run(path, stripped); });
}

Vx76StackEventReader::~Vx76StackEventReader()
{
    {
        std::lock_guard lock(mMutex);
        mStopped = true;
    }
    mChanged.notify_all();
    mThread.join();
}

Vx76StackEvent Vx76StackEventReader::Next()
{
    std::unique_lock lock(mMutex);
    // Events already queued are still handed out after the finish; End is made up only once the
    // queue is empty.
    mChanged.wait(lock, [this] { return !mEvents.empty() || mFinished; });
    if (mEvents.empty())
        return event(Vx76StackEvent::Kind::End);
    Vx76StackEvent next = std::move(mEvents.front());
    mEvents.pop_front();
    lock.unlock();
    mChanged.notify_all();
    return next;
}

bool Vx76StackEventReader::push(Vx76StackEvent e)
{
    std::unique_lock lock(mMutex);
    // With a limit of 64, the 65th untaken event waits here until Next takes one or the destructor
    // sets mStopped.
    mChanged.wait(lock, [this] { return mEvents.size() < mAhead || mStopped; });
    if (mStopped)
        return false;
    mEvents.push_back(std::move(e));
    lock.unlock();
    mChanged.notify_all();
    return true;
}

void Vx76StackEventReader::run(const QString& path, bool stripped)
{
    Vx76DocumentSource source(path, stripped);
    QXmlStreamReader reader;
    // The last event: the end, or why the read stopped (as the walk over the
    // reader itself would have raised it).
    auto finish = [&] {
        Vx76StackEvent last;
        if (reader.hasError()) {
            last.kind = Vx76StackEvent::Kind::Error;
            last.errorText = reader.errorString();
            last.errorNumber = int(reader.error());
        }
        // A failed read replaces whatever error the parser reported, which may only be a
        // consequence of the input stopping short.
        if (source.ReadFailed()) {
            last.kind = Vx76StackEvent::Kind::Error;
            last.errorText = QStringLiteral("Unable to read the xml file.");
            last.errorNumber = int(QXmlStreamReader::CustomError);
        }
        last.errorLine = reader.lineNumber();
        push(std::move(last));
        std::lock_guard lock(mMutex);
        // Set only after the last event is queued: set earlier, Next could find the queue empty
        // and answer End where an Error was coming.
        mFinished = true;
        mChanged.notify_all();
    };
    if (!source.IsOpen()) {
        finish();
        return;
    }
    source.Attach(reader);
    XmlDoc::ToDocumentElement(reader);
    using Kind = Vx76StackEvent::Kind;
    // The same walk the stack import made over the reader itself.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            break; // the root's end
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!isName(reader.name(), "stacks")) {
            reader.skipCurrentElement();
            continue;
        }
        // A false push means the destructor is running, so returning without finish leaves nobody
        // waiting.
        if (!push(event(Kind::StacksStart)))
            return;
        bool text = false;
        while (!reader.atEnd()) {
            const auto t = reader.readNext();
            if (t == QXmlStreamReader::Characters) {
                text = text || !reader.isWhitespace();
                continue;
            }
            if (t != QXmlStreamReader::StartElement && t != QXmlStreamReader::EndElement)
                continue;
            // Text is reported once, just before the next tag, so "a", a comment and "b" in a row
            // count as one Text event. The exchange clears the flag for the next run.
            if (std::exchange(text, false) && !push(event(Kind::Text)))
                return;
            if (t == QXmlStreamReader::EndElement) {
                if (!push(event(Kind::StacksEnd)))
                    return;
                break;
            }
            if (!isName(reader.name(), "stack")) {
                reader.skipCurrentElement();
                if (!push(event(Kind::Skipped)))
                    return;
                continue;
            }
            Vx76StackEvent start = event(Kind::StackStart);
            start.attributes = reader.attributes();
            if (!push(std::move(start)))
                return;
            bool pending = false;
            while (!reader.atEnd()) {
                const auto s = reader.readNext();
                if (s == QXmlStreamReader::Characters) {
                    pending = pending || !reader.isWhitespace();
                    continue;
                }
                if (s != QXmlStreamReader::StartElement && s != QXmlStreamReader::EndElement)
                    continue;
                if (std::exchange(pending, false) && !push(event(Kind::Text)))
                    return;
                if (s == QXmlStreamReader::EndElement) {
                    if (!push(event(Kind::StackEnd)))
                        return;
                    break;
                }
                if (isName(reader.name(), "cue")) {
                    Vx76StackEvent cue = event(Kind::Cue);
                    cue.cue = XmlDoc::ReadElement(reader);
                    if (!cue.cue)
                        break; // the reader's error ends the read
                    if (!push(std::move(cue)))
                        return;
                } else {
                    reader.skipCurrentElement();
                    if (!push(event(Kind::Skipped)))
                        return;
                }
            }
        }
    }
    finish();
}
