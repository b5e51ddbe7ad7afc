#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// The open show's document preferences that the DMX address text and the
// photo resolution helpers read at every call. The show document installs the
// provider when a show opens and removes it when the show closes; with no
// provider, or a provider answering nothing (no show or no preferences loaded),
// Current() raises NilObjectException.
//
// Worker threads are handed a copy of these values when they start and call the
// helpers' explicit-argument forms; the provider belongs to the main thread.
struct OpenShowPreferences {
    int64_t UniverseFormat = 1; // 1 letters, 2 numbers, 3 absolute slot numbers
    QString UniverseSeparator = QStringLiteral("/");
    bool DMXFormat3Digit = false;
    bool UniverseStartAtZero = false;
    int64_t ImageResolution = 1; // 1 full size, 2 three quarters, 3 half, 4 quarter

    using Provider = std::function<std::optional<OpenShowPreferences>()>;

    // Installs the provider (empty function: none); returns the previous one.
    static Provider SetProvider(Provider provider);
    // The preferences of the open show, read afresh at every call.
    static OpenShowPreferences Current();
};
