/*
 * Puts a message subject's observer list and its notification loop through their edge cases. Each
 * RecordingObserver appends what it receives to a log shared by reference among the observers of
 * one test, so the log's order is the order of delivery, and names() reduces it to observer names
 * for comparison. The onNotify hook lets a test destroy, remove, add or throw in the middle of a
 * pass. Read together, the expectations fix how the loop must re-read its list while it runs and
 * how an error ends it.
 */
#include "common/observers/CMessageSubject.h"
#include "common/observers/IMessageObserver.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// The observer is noted by name and not by pointer, so an entry can still be read after the
// observer that wrote it is destroyed.
struct Received {
    QString observer, key;
    QVariant value;
};

// Holds the log by reference, so the log has to outlive the observer; the tests declare the log
// first for that reason.
class RecordingObserver : public IMessageObserver {
public:
    RecordingObserver(QString name, QList<Received>& log) : mName(std::move(name)), mLog(log) {}
    // Runs after the entry is appended, so an observer whose hook throws or changes the list still
    // shows up in the log. It is empty unless a test sets it, and calling an empty std::function
    // throws, hence the check before the call.
    std::function<void()> onNotify;

    void NotificationReceived(const QString& key, const QVariant& value) override
    {
        mLog.append({mName, key, value});
        if (onNotify)
            onNotify();
    }

private:
    QString mName;
    QList<Received>& mLog;
};

QStringList names(const QList<Received>& log)
{
    QStringList out;
    for (const auto& r : log)
        out << r.observer;
    return out;
}

TEST(CMessageSubject, NoObserversDoesNothing)
{
    CMessageSubject subject(QStringLiteral("CReferenceImageCache"));
    EXPECT_NO_THROW(subject.NotifyObservers(QStringLiteral("Cache Reloaded"), QVariant()));
    EXPECT_EQ(subject.ObserverCount(), 0);
}

TEST(CMessageSubject, NotifiesInRegistrationOrderWithKeyAndValueUntouched)
{
    QList<Received> log;
    // Created as a, b but registered as b, a, so an order taken from creation or from the names
    // would fail the comparison.
    RecordingObserver a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
    CMessageSubject subject(QStringLiteral("VirtualConsole.CVirtualConsole"));
    subject.RegisterObserver(&b);
    subject.RegisterObserver(&a);
    subject.NotifyObservers(QStringLiteral("Console Select Channel List"), QStringLiteral("1,2,3"));
    EXPECT_EQ(names(log), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(log[0].key, QStringLiteral("Console Select Channel List"));
    EXPECT_EQ(log[0].value, QVariant(QStringLiteral("1,2,3")));
    log.clear();
    subject.NotifyObservers(QStringLiteral("Cache Reloaded"), QVariant());
    // After the clear the indexes start again, so log[1] is a's entry. A null QVariant has to
    // arrive invalid, not turned into an empty string.
    EXPECT_FALSE(log[1].value.isValid());
}

TEST(CMessageSubject, DuplicatesAreNotifiedTwiceAndRemovedOneAtATime)
{
    QList<Received> log;
    RecordingObserver a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
    CMessageSubject subject(QStringLiteral("S"));
    subject.RegisterObserver(&a);
    subject.RegisterObserver(&b);
    subject.RegisterObserver(&a);
    subject.NotifyObservers(QStringLiteral("k"), 1);
    EXPECT_EQ(names(log), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}));
    log.clear();
    // The list a, b, a becomes b, a. Taking out the last entry would leave a, b, and taking out
    // both would leave b alone, so the next comparison tells the three apart.
    subject.RemoveObserver(&a); // the first entry only
    subject.NotifyObservers(QStringLiteral("k"), 1);
    EXPECT_EQ(names(log), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}

TEST(CMessageSubject, RemovingAnUnregisteredObserverChangesNothing)
{
    QList<Received> log;
    RecordingObserver a(QStringLiteral("a"), log), stranger(QStringLiteral("x"), log);
    CMessageSubject subject(QStringLiteral("S"));
    subject.RegisterObserver(&a);
    EXPECT_NO_THROW(subject.RemoveObserver(&stranger));
    EXPECT_NO_THROW(subject.RemoveObserver(nullptr));
    // Registering null adds no entry: the count below stays at 1, for a alone.
    subject.RegisterObserver(nullptr);
    EXPECT_EQ(subject.ObserverCount(), 1);
}

TEST(CMessageSubject, ADestroyedObserverIsSkippedAndDropped)
{
    QList<Received> log;
    RecordingObserver a(QStringLiteral("a"), log);
    CMessageSubject subject(QStringLiteral("S"));
    auto gone = std::make_unique<RecordingObserver>(QStringLiteral("gone"), log);
    subject.RegisterObserver(gone.get());
    subject.RegisterObserver(&a);
    gone.reset(); // a view closed without removing itself
    // The count leaves the destroyed observer out before any notification has run, so it cannot be
    // a plain list length that is only tidied by the next pass.
    EXPECT_EQ(subject.ObserverCount(), 1);
    subject.NotifyObservers(QStringLiteral("k"), 1);
    EXPECT_EQ(names(log), QStringList{QStringLiteral("a")});
    // A new observer at a reused address is not mistaken for the old entry.
    auto fresh = std::make_unique<RecordingObserver>(QStringLiteral("fresh"), log);
    // The allocator may or may not hand out the freed address again; the expected count of 1 holds
    // in both cases, because fresh was never registered.
    subject.RemoveObserver(fresh.get());
    EXPECT_EQ(subject.ObserverCount(), 1);
}

TEST(CMessageSubject, AnObserverDestroyedDuringANotificationIsNotCalled)
{
    QList<Received> log;
    CMessageSubject subject(QStringLiteral("S"));
    RecordingObserver first(QStringLiteral("first"), log);
    auto second = std::make_unique<RecordingObserver>(QStringLiteral("second"), log);
    // Destroys the second observer while the loop is still inside the first one's call. The loop
    // has to check that an observer is alive just before calling it; a check made once before the
    // pass would lead to a call on a dead object.
    first.onNotify = [&] { second.reset(); };
    subject.RegisterObserver(&first);
    subject.RegisterObserver(second.get());
    subject.NotifyObservers(QStringLiteral("k"), 1);
    EXPECT_EQ(names(log), QStringList{QStringLiteral("first")});
}

TEST(CMessageSubject, AnObserverRemovedDuringANotificationIsNotCalled)
{
    QList<Received> log;
    CMessageSubject subject(QStringLiteral("S"));
    RecordingObserver first(QStringLiteral("first"), log), second(QStringLiteral("second"), log);
    // Here second stays alive, so a liveness check alone would still call it. The loop must also
    // respect changes to the list made during the pass.
    first.onNotify = [&] { subject.RemoveObserver(&second); };
    subject.RegisterObserver(&first);
    subject.RegisterObserver(&second);
    subject.NotifyObservers(QStringLiteral("k"), 1);
    EXPECT_EQ(names(log), QStringList{QStringLiteral("first")});
}

TEST(CMessageSubject, AnObserverRegisteredDuringANotificationIsReachedInTheSamePass)
{
    QList<Received> log;
    CMessageSubject subject(QStringLiteral("S"));
    RecordingObserver first(QStringLiteral("first"), log), late(QStringLiteral("late"), log);
    bool registered = false;
    first.onNotify = [&] {
        // std::exchange returns the old false on the first call and true afterwards, so late is
        // registered once even if first is notified again.
        if (!std::exchange(registered, true))
            subject.RegisterObserver(&late);
    };
    subject.RegisterObserver(&first);
    subject.NotifyObservers(QStringLiteral("k"), 1);
    EXPECT_EQ(names(log), (QStringList{QStringLiteral("first"), QStringLiteral("late")}));
}

struct FailureCase {
    const char* name;
    std::function<void()> raise;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name for the parameter
// instead of a dump of its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ObserverFailureTest : public ::testing::TestWithParam<FailureCase> {};
TEST_P(ObserverFailureTest, StopsTheNotificationAndNamesTheSubjectOperation)
{
    QList<Received> log;
    RecordingObserver a(QStringLiteral("a"), log), failing(QStringLiteral("failing"), log), c(QStringLiteral("c"), log);
    // The failing observer stands in the middle: a shows that earlier ones were reached, and c,
    // which has no entry in the log, that the pass ended at the failure.
    failing.onNotify = GetParam().raise;
    CMessageSubject subject(QStringLiteral("CReferenceImageCache"));
    subject.RegisterObserver(&a);
    subject.RegisterObserver(&failing);
    subject.RegisterObserver(&c);
    try {
        subject.NotifyObservers(QStringLiteral("Cache Reloaded"), QVariant());
        // FAIL records the failure and returns from the test, so a pass that swallows the error
        // cannot succeed unnoticed.
        FAIL() << "no error reached the caller";
    } catch (const OrvException& e) {
        // The text of the inner error, such as "list gone", is replaced by the subject's name
        // followed by ".NotifyObservers".
        EXPECT_EQ(e.message(), QStringLiteral("CReferenceImageCache.NotifyObservers"));
    }
    EXPECT_EQ(names(log), (QStringList{QStringLiteral("a"), QStringLiteral("failing")}));
}
// The three cases need different handlers: an error that is already an OrvException, a standard
// exception, and a thrown int, which has no base class and is reached only by a catch-all or a
// handler for int.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObserverFailureTest,
    ::testing::Values(FailureCase{"OrvException", [] { throw NilObjectException(QStringLiteral("list gone")); }},
                      FailureCase{"StdException", [] { throw std::runtime_error("x"); }}, FailureCase{"Other", [] { throw 1; }}));

TEST(CMessageSubject, AFailureKeepsItsKind)
{
    QList<Received> log;
    RecordingObserver failing(QStringLiteral("f"), log);
    failing.onNotify = [] { throw NilObjectException(QStringLiteral("inner")); };
    CMessageSubject subject(QStringLiteral("VirtualConsole.CVirtualConsole"));
    subject.RegisterObserver(&failing);
    try {
        subject.NotifyObservers(QStringLiteral("Console Select Preset"), QStringLiteral("1,2"));
        FAIL();
    } catch (const NilObjectException& e) {
        // Catching by the derived type shows that the kind survives while the text "inner" is
        // replaced. An error rethrown as a plain OrvException would pass this handler by and fail
        // the test.
        EXPECT_EQ(e.message(), QStringLiteral("VirtualConsole.CVirtualConsole.NotifyObservers"));
    }
}

TEST(IMessageObserver, ACopyIsADifferentObserver)
{
    QList<Received> log;
    RecordingObserver a(QStringLiteral("a"), log);
    CMessageSubject subject(QStringLiteral("S"));
    subject.RegisterObserver(&a);
    {
        // The copy shares the name and the log but not the registration. It is also destroyed at
        // the end of the block, before the count, so its end must not drop a's entry either.
        RecordingObserver copy = a;
        subject.RemoveObserver(&copy); // not registered: nothing happens
    }
    EXPECT_EQ(subject.ObserverCount(), 1);
}

} // namespace
