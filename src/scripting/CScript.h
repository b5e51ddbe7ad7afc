#pragma once

#include <QString>

// One user script: its file and name (least form; scripts do not run yet).
class CScript {
public:
    CScript() = default;
    explicit CScript(const QString& path);

    QString mPath;
    QString mName;
};
