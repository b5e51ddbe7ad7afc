#pragma once

#include "platform/XmlDoc.h"

#include <QFile>
#include <QIODevice>
#include <QXmlStreamReader>
#include <memory>

// The bytes of a file with the control characters 1 to 8, 11, 12 and 14 to 31
// left out, read piece by piece: the retry of a refused file reads through it,
// so the file is never held whole.
class Vx76ControlByteFilter : public QIODevice {
public:
    explicit Vx76ControlByteFilter(QIODevice& source) : mSource(source) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + mSource.bytesAvailable(); }
    bool atEnd() const override { return QIODevice::bytesAvailable() == 0 && mSource.atEnd(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        while (true) {
            const qint64 n = mSource.read(data, maxSize);
            if (n <= 0)
                return n;
            qint64 kept = 0;
            for (qint64 i = 0; i < n; ++i) {
                const auto u = static_cast<unsigned char>(data[i]);
                if (!((u >= 1 && u <= 8) || u == 11 || u == 12 || (u >= 14 && u <= 31)))
                    data[kept++] = data[i];
            }
            if (kept > 0)
                return kept;
        }
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& mSource;
};

// Where each pass reads the file from: the file itself, or, once a first read
// was refused, the same bytes without control characters. Each pass opens its
// own, so no pass ever holds the file (or its decoded text) whole.
class Vx76DocumentSource {
public:
    Vx76DocumentSource(const QString& path, bool stripped) : mFile(path)
    {
        if (!mFile.open(QIODevice::ReadOnly))
            return;
        if (stripped)
            mFilter = std::make_unique<Vx76ControlByteFilter>(mFile);
        mOpen = true;
    }
    bool IsOpen() const { return mOpen; }
    // Puts the reader at the start of the file.
    void Attach(QXmlStreamReader& reader)
    {
        reader.clear();
        reader.setDevice(mFilter ? static_cast<QIODevice*>(mFilter.get()) : &mFile);
        XmlDoc::PrepareReader(reader);
    }
    bool ReadFailed() const { return !mOpen || mFile.error() != QFileDevice::NoError; }

private:
    QFile mFile;
    std::unique_ptr<Vx76ControlByteFilter> mFilter;
    bool mOpen = false;
};
