#include "presets/consoleviews/cntCueLinkCommandsScan.h"

#include "platform/text/FwText.h"

#include <QStringList>
#include <cmath>

namespace {

// The leading number of a text cut to a whole number toward zero, kept as a
// double so an out-of-range value is still seen as one.
double wholeNumber(const QString& text) { return std::trunc(fw::Val(text)); }

// A reference's number pair: before its first "." and between its first and second.
void numberPair(const QString& text, double& first, double& second)
{
    first = wholeNumber(text.section(QLatin1Char('.'), 0, 0));
    second = wholeNumber(text.section(QLatin1Char('.'), 1, 1));
}

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

} // namespace

void CueLinkScan::Scan(const QString& linkText)
{
    const QStringList tokens = linkText.split(QLatin1Char(' '));
    const qsizetype count = tokens.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString& token = tokens.at(i);
        if (fw::TextEquals(token, QStringLiteral("Exec"))) {
            if (i + 1 < count)
                addExec(token, tokens.at(i + 1));
            ++i;
        } else if (fw::TextEquals(token, QStringLiteral("Macro"))) {
            QString reference;
            if (i + 1 < count) {
                ++i;
                reference = tokens.at(i);
                if (reference.count(QLatin1Char('"')) == 1) {
                    // A quoted name runs to the next token holding a quotation
                    // mark; without one it runs to the end of the text.
                    reference += QLatin1Char(' ');
                    while (i + 1 < count) {
                        ++i;
                        if (tokens.at(i).contains(QLatin1Char('"'))) {
                            reference += tokens.at(i);
                            break;
                        }
                        reference += tokens.at(i) + QLatin1Char(' ');
                    }
                }
            }
            addMacro(token, reference);
        }
    }
}

void CueLinkScan::addExec(const QString& keyword, const QString& reference)
{
    if (reference.isEmpty())
        return;
    double page = 0, number = 0;
    numberPair(reference, page, number);
    // Checked as doubles, so a huge, negative or unreadable number never reaches the table.
    if (!(page >= 0 && page <= kMaxExecPage && number >= 0 && number <= kMaxExecNumber))
        return;
    const size_t slot = size_t(page) * (kMaxExecNumber + 1) + size_t(number);
    if (mExecSeen[slot])
        return;
    mExecSeen[slot] = true;
    mItems.push_back({keyword, reference});
}

void CueLinkScan::addMacro(const QString& keyword, const QString& reference)
{
    QString item = reference;
    const qsizetype semicolon = item.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        item.remove(semicolon, 1);
    if (item.isEmpty())
        return;
    for (const Item& existing : mItems)
        if (fw::TextEquals(existing.type, keyword) && fw::TextEquals(existing.item, item))
            return;
    mItems.push_back({keyword, item});
}

int CueLinkScan::compareItems(const QString& a, const QString& b)
{
    if (a.contains(QLatin1Char('.')) && b.contains(QLatin1Char('.'))) {
        double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        numberPair(a, a1, a2);
        numberPair(b, b1, b2);
        return a1 != b1 ? sign(a1 - b1) : sign(a2 - b2);
    }
    return sign(fw::Val(a) - fw::Val(b));
}

int CueLinkScan::compareCues(const QString& a, const QString& b) { return sign(fw::Val(a) - fw::Val(b)); }
