#pragma once

#include "app/AppTestFixture.h"

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

// The table of the document's values that a window, a pass, a view or a script
// command must read where the document keeps them, never from a copy taken
// earlier. A row changes one value in a live program (an import into a new
// show, an edit, an undo, a script) and then checks that a reader of it acts
// as it would after the show was reopened. The rows of each area live in the
// file named after it and instantiate the one test below over their own list.

class DocumentValues;

struct DocumentValueRow {
    const char* name;
    std::function<void(DocumentValues&)> run;
};

inline void PrintTo(const DocumentValueRow& row, std::ostream* os) { *os << row.name; }

class DocumentValues : public AppTestFixture, public ::testing::WithParamInterface<DocumentValueRow> {
public:
    using AppTestFixture::app;
    using AppTestFixture::home;
    using AppTestFixture::makeSavedShow;
    using AppTestFixture::prompts;
    using AppTestFixture::showPath;
    using AppTestFixture::start;
};

// A row's name as a test name: letters and digits only.
inline std::string DocumentValueRowName(const ::testing::TestParamInfo<DocumentValueRow>& info)
{
    std::string out;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            out += *c;
    return out;
}
