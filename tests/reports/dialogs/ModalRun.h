#pragma once

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs `steps` inside the modal run that `show` starts on `dialog`, as a user
// would act once the dialog is up. A dialog still open a few seconds later is
// cancelled and the test fails, so a run that never ends cannot hang the suite.
inline void RunModal(QDialog& dialog, const std::function<void()>& steps, const std::function<void()>& show)
{
    bool hung = false;
    QTimer::singleShot(0, &dialog, steps);
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, &dialog, [&] {
        hung = true;
        dialog.done(QDialog::Rejected);
    });
    safety.start(5000);
    show();
    EXPECT_FALSE(hung) << "the dialog stayed open";
}
