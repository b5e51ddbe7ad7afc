#pragma once

#include "platform/prompts/Prompts.h"

#include <QString>
#include <cstdint>
#include <exception>

class QWidget;

// The program's standard error boxes, the placing of a dialog's two closing
// buttons, and the five-digit channel test. Every box goes through the prompt
// service. Main thread only.
namespace modMessages {

// A stop box titled "Error" with the single button "OK"; modal within
// `parent` when given, else to the whole application.
void ShowMessageDialog(const QString& message, const QString& explanation, QWidget* parent = nullptr);

// A caution box for a caught error the program survives, with the error's
// class and message as the explanation and the support line below `message`.
void ShowNonFatalError(const std::exception& error, const QString& message);
// For an error caught by catch (...): a null or non-standard exception shows
// "Unknown Exception" as its class.
void ShowNonFatalError(const std::exception_ptr& error, const QString& message);

// A plain message box naming a FolderItem error code, with `detail` below it.
void ShowFileError(int64_t code, const QString& detail);
// The text ShowFileError shows.
QString FileErrorText(int64_t code, const QString& detail);

// Exchanges the places of a confirm and a cancel button, keeping the pair's
// outer edges when their widths differ. A null control raises NilObjectException.
void SwapButtonPositions(QWidget* first, QWidget* second);

bool ExceedsFiveDigits(int64_t value);

// The caution before unsaved changes go: `message`, Save (Action), Don't Save
// (Alternate) and Cancel.
Prompts::Button AskToSaveChanges(const QString& message, QWidget* parent);

} // namespace modMessages

// The program calls these without a module name.
using modMessages::ExceedsFiveDigits;
using modMessages::ShowFileError;
using modMessages::ShowMessageDialog;
using modMessages::ShowNonFatalError;
using modMessages::SwapButtonPositions;
