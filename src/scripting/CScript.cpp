#include "scripting/CScript.h"

#include <QFileInfo>

CScript::CScript(const QString& path) : mPath(path), mName(QFileInfo(path).completeBaseName()) {}
