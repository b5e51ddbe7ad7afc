#pragma once

#include "commands/Command.h"

// Base of every single command (class names begin with "Cmd"). Stamps the
// user and time at construction and collects error texts through ErrorMsg.
class CommandBase : public Command {
public:
    explicit CommandBase(const QString& actionText = QString());

    void Execute() override {}
    void Unexecute() override {}
    QString GetCommandActionString() const override { return mCommandActionString; }
    QString Debug_GetDebugString() const override;
    QString GetTimeStampString() const { return mTimeStamp; }
    QString GetUserString() const { return mUser; }
    void ErrorMsg(const QString& message);
    bool DidErrorOccur() const override { return mErrorOccurred; }
    QString GetErrorMsg() const override { return mErrorString; }
    void SetCommandActionString(const QString& text) override { mCommandActionString = text; }
    void ClearErrorState() override;

    // Operating-system user name, as stamped into new commands.
    static QString CurrentUserName();

protected:
    QString mCommandActionString;
    QString mUser;
    QString mTimeStamp;
    QString mErrorString;
    bool mErrorOccurred = false;
};
