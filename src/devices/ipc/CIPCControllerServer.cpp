/*
 * Fixes the serving role at construction, before Initialise reads mIsServer.
 */
#include "devices/ipc/CIPCControllerServer.h"

CIPCControllerServer::CIPCControllerServer(QObject* parent) : CIPCController(parent) { mIsServer = true; }
