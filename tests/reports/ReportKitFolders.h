#pragma once

#include "reports/kit/styles/PrintKitStyles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh per-user data folder for each test (the report preferences folder
// with its "Styles" file and "Images"), and a run without a style dictionary.
class ReportKitFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        mOldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", (mHome.path() + "/data").toUtf8());
        PAF_PrintKit::DiscardStyles();
    }
    void TearDown() override
    {
        PAF_PrintKit::DiscardStyles();
        qputenv("XDG_DATA_HOME", mOldData);
    }

    QString DataFolder() const { return mHome.path() + "/data/com.kelm.orvane"; }

    QTemporaryDir mHome;
    QByteArray mOldData;
};
