#include "common/modMessages.h"

#include "common/ProductInfo.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QWidget>

namespace modMessages {

void ShowMessageDialog(const QString& message, const QString& explanation, QWidget* parent)
{
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Stop;
    d.actionCaption = QStringLiteral("OK");
    d.cancelVisible = false;
    d.alternateVisible = false;
    d.title = QStringLiteral("Error");
    d.message = message;
    d.explanation = explanation;
    d.parent = parent;
    Prompts::instance().ShowDialog(d);
}

namespace {

void showNonFatal(const QString& typeName, const QString& errorMessage, const QString& message)
{
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.actionCaption = QStringLiteral("OK");
    d.cancelVisible = false;
    d.alternateVisible = false;
    d.explanation = typeName + fw::EndOfLine() + errorMessage;
    d.message = (message.isEmpty() ? QStringLiteral("A non-fatal error has occured. It may be wise to save before continuing.")
                                   : message)
                + fw::EndOfLine() + QStringLiteral("If this issue continues, please email ") + ProductInfo::SupportEmailAddress()
                + QStringLiteral(" with the details below");
    Prompts::instance().ShowDialog(d);
}

} // namespace

void ShowNonFatalError(const std::exception& error, const QString& message)
{
    showNonFatal(ExceptionTypeName(error), ExceptionMessage(error), message);
}

void ShowNonFatalError(const std::exception_ptr& error, const QString& message)
{
    QString typeName = QStringLiteral("Unknown Exception");
    QString errorMessage;
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            typeName = ExceptionTypeName(e);
            errorMessage = ExceptionMessage(e);
        } catch (...) {
        }
    }
    showNonFatal(typeName, errorMessage, message);
}

QString FileErrorText(int64_t code, const QString& detail)
{
    QString text;
    switch (code) {
    case 100: text = QStringLiteral("File Error : DestDoesNotExistError"); break;
    case 101: text = QStringLiteral("File Error : FileNotFound"); break;
    case 102: text = QStringLiteral("File Error : AccessDenied"); break;
    case 103: text = QStringLiteral("File Error : NotEnoughMemory"); break;
    case 104: text = QStringLiteral("File Error : FileInUse"); break;
    case 105: text = QStringLiteral("File Error : InvalidName"); break;
    default: text = QStringLiteral("File Error : Code ") + QString::number(code); break;
    }
    if (!detail.isEmpty())
        text += fw::EndOfLine() + detail;
    return text;
}

void ShowFileError(int64_t code, const QString& detail) { Prompts::instance().MsgBox(FileErrorText(code, detail)); }

void SwapButtonPositions(QWidget* first, QWidget* second)
{
    if (!first || !second)
        throw NilObjectException(QStringLiteral("SwapButtonPositions"));
    const int leftA = first->x(), topA = first->y(), widthA = first->width();
    const int leftB = second->x(), topB = second->y(), widthB = second->width();

    if (widthA == widthB) {
        first->move(leftB, topB);
        second->move(leftA, topA);
        return;
    }
    // The left-hand control: the smaller left; with equal lefts, the wider one.
    const bool firstIsLeft = leftA < leftB || (leftA == leftB && widthA > widthB);
    QWidget* leftHand = firstIsLeft ? first : second;
    QWidget* rightHand = firstIsLeft ? second : first;
    const int oldLeftOfLeftHand = firstIsLeft ? leftA : leftB;
    const int oldRightOfRightHand = firstIsLeft ? leftB + widthB : leftA + widthA;
    const int newTopOfFirst = topB, newTopOfSecond = topA;

    rightHand->move(oldLeftOfLeftHand, rightHand == first ? newTopOfFirst : newTopOfSecond);
    leftHand->move(oldRightOfRightHand - leftHand->width(), leftHand == first ? newTopOfFirst : newTopOfSecond);
}

bool ExceedsFiveDigits(int64_t value) { return value > 99999; }

Prompts::Button AskToSaveChanges(const QString& message, QWidget* parent)
{
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = message;
    d.explanation = QStringLiteral("If you don't save, your changes will be lost. ");
    d.actionCaption = QStringLiteral("Save");
    d.alternateCaption = QStringLiteral("Don't Save");
    d.alternateVisible = true;
    d.cancelVisible = true;
    d.parent = parent;
    return Prompts::instance().ShowDialog(d);
}

} // namespace modMessages
