#pragma once

#include <QHostAddress>
#include <QString>
#include <QUdpSocket>

// A UDP port that nothing on the machine holds now, for a test of an input
// whose port the user chooses: bound on every IPv4 interface, noted and let
// go. "0" when none could be had, which the input then refuses.
inline QString FreeUdpPort()
{
    QUdpSocket probe;
    return probe.bind(QHostAddress::AnyIPv4, 0) ? QString::number(probe.localPort()) : QStringLiteral("0");
}
