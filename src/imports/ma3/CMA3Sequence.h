/*
 * Holds one parsed sequence as plain data and describes it as a list of named fields. The members
 * own the values, the cues hang below in Cues, and Fields builds its list anew from the current
 * state on each call.
 */
#pragma once

#include "imports/ma3/MA3Field.h"
#include "imports/ma3/CMA3Cue.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The sequence of a sequence export, with its cues in the order their elements end.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3Sequence {
    QString Name;
    QString GUID;
    // The flags start as false, so an attribute missing from the file cannot be told from one that
    // says false.
    bool AutoStart = false;
    bool AutoStop = false;
    bool AutoFix = false;
    bool AutoStomp = false;
    bool SoftLTP = false;
    bool CmdEnable = false;
    bool XFadeReload = false;
    bool SwopProtect = false;
    bool KillProtect = false;
    bool UseExecutorTime = false;
    bool OffWhenOverridden = false;
    QString SequMIB;
    bool AutoPrePos = false;
    bool WrapAround = false;
    QString MasterGoMode;
    bool SpeedFromRate = false;
    bool Tracking = false;
    bool IncludeLinkLastGo = false;
    // Kept as text like SpeedScale, so code that needs a number has to convert it and handle text
    // that is not one.
    QString RateScale;
    QString SpeedScale;
    bool PreferCueAppearance = false;
    QString ExecutorDisplayMode;
    // Copying the sequence copies only the pointers: both copies then share the same cues, and a
    // change to a cue shows in both.
    std::vector<std::shared_ptr<CMA3Cue>> Cues;
    QString Number;

    // The entries are written by hand in the order of the members, so a new member stays out of
    // the list until it is added here too. Cues is entered by name alone, without its contents;
    // code that needs the cues has to read the member itself.
    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("Name", Name),
            MA3Field::Of("GUID", GUID),
            MA3Field::Of("AutoStart", AutoStart),
            MA3Field::Of("AutoStop", AutoStop),
            MA3Field::Of("AutoFix", AutoFix),
            MA3Field::Of("AutoStomp", AutoStomp),
            MA3Field::Of("SoftLTP", SoftLTP),
            MA3Field::Of("CmdEnable", CmdEnable),
            MA3Field::Of("XFadeReload", XFadeReload),
            MA3Field::Of("SwopProtect", SwopProtect),
            MA3Field::Of("KillProtect", KillProtect),
            MA3Field::Of("UseExecutorTime", UseExecutorTime),
            MA3Field::Of("OffWhenOverridden", OffWhenOverridden),
            MA3Field::Of("SequMIB", SequMIB),
            MA3Field::Of("AutoPrePos", AutoPrePos),
            MA3Field::Of("WrapAround", WrapAround),
            MA3Field::Of("MasterGoMode", MasterGoMode),
            MA3Field::Of("SpeedFromRate", SpeedFromRate),
            MA3Field::Of("Tracking", Tracking),
            MA3Field::Of("IncludeLinkLastGo", IncludeLinkLastGo),
            MA3Field::Of("RateScale", RateScale),
            MA3Field::Of("SpeedScale", SpeedScale),
            MA3Field::Of("PreferCueAppearance", PreferCueAppearance),
            MA3Field::Of("ExecutorDisplayMode", ExecutorDisplayMode),
            MA3Field::List("Cues"),
            MA3Field::Of("Number", Number),
        };
    }
};
