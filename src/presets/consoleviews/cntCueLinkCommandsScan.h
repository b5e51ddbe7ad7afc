#pragma once

#include <QString>
#include <vector>

// The Exec and Macro references of cue Link texts. Texts are cut into tokens
// at single blanks; the token after "Exec" is an Exec reference, the token
// (or quoted name of several tokens) after "Macro" a Macro reference. Exec
// references count as one when their number pairs (before and after the
// first ".") agree, Macro references when their texts agree, letter case
// ignored; the form met first is kept.
class CueLinkScan {
public:
    struct Item {
        QString type; // the keyword as written
        QString item;
    };

    // Exec numbers outside 0-128 and 0-60 are left out.
    static constexpr int kMaxExecPage = 128;
    static constexpr int kMaxExecNumber = 60;

    void Scan(const QString& linkText);
    const std::vector<Item>& Items() const { return mItems; }

    // Order of two Item texts: as number pairs when both hold ".", else by
    // their leading numbers (0 without one). Negative: a sorts first.
    static int compareItems(const QString& a, const QString& b);
    // Order of two cue numbers by their leading numbers.
    static int compareCues(const QString& a, const QString& b);

private:
    void addExec(const QString& keyword, const QString& reference);
    void addMacro(const QString& keyword, const QString& reference);

    std::vector<Item> mItems;
    std::vector<bool> mExecSeen = std::vector<bool>((kMaxExecPage + 1) * (kMaxExecNumber + 1), false);
};
