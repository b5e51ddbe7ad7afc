// The bug reporter's texts: one table of names and default texts behind the
// localised-string lookup, read afresh at every use.

#include "production/BugReporter.h"

#include "platform/text/LocalizedStrings.h"

namespace {

// Supplies the bug reporter's captions and messages, each through a small member function
// generated from one table. A call passes the entry's name, its default text and the requested
// language to this helper, which forms the key and asks LocalizedStrings. Nothing is cached here,
// so a caller that sets a caption again, as Timer1_Action does, gets the result of a new look-up.
QString lookup(const char* name, const char16_t* defaultText, const QString& language)
{
    // The key is the prefix plus the entry's name, so kSave is looked up as "BugReporter.kSave".
    // fromUtf16 reads up to the terminating zero, so the default must be a terminated UTF-16
    // literal.
    return LocalizedStrings::Lookup(QStringLiteral("BugReporter.") + QLatin1String(name), QString::fromUtf16(defaultText),
                                    language);
}

} // namespace

// The names keep their letter case in the keys ("BugReporter.kquitLabel").
#define BUGREPORTER_TEXTS(X) \
    X(kBugReporterTitle, u"BugReporter") \
    X(kNameLabel, u"Your name:") \
    X(kEmailLabel, u"Your email address:") \
    X(kClassificationApplicationFreezed, u"Application freezed") \
    X(kClassificationBug, u"Bug") \
    X(kClassificationCrash, u"Crash") \
    X(kClassificationDataLoss, u"Donn\u00e9e perdu") \
    X(kClassificationFeatureOrder, u"Feature Order") \
    X(kClassificationFeatureRequest, u"Feature Request") \
    X(kClassificationImportantBug, u"Important bug") \
    X(kClassificationNotSet, u"Not set") \
    X(kClassificationPerformance, u"Performance") \
    X(kClassificationSecurityProblem, u"Security problem") \
    X(kClassificationUsability, u"Usability") \
    X(kClassificationUserInterface, u"User interface") \
    X(kClassificationWish, u"Wish") \
    X(kCompanyLabel, u"Your Company:") \
    X(kSubject, u"Short description:") \
    X(kProblemDescription, u"Problem Description:") \
    X(kFeatureRequest, u"Your feature request:") \
    X(kProduct, u"Product:") \
    X(kReproduce, u"Steps to reproduce:") \
    X(kCancel, u"Cancel") \
    X(kSend, u"Send") \
    X(kSave, u"Save...") \
    X(kShowdetails, u"Show details") \
    X(kTabPanelApplicationDetails, u"Application details") \
    X(kTabPanelDescription, u"Description") \
    X(kTabPanelYourDetails, u"Your details") \
    X(kquitLabel, u"Quit") \
    X(kContinueLabel, u"Continue") \
    X(kContinueQuestion, u"The application had an error. Do you want to quit or do you want to continue?") \
    X(kContinueExplanation, u"If you continue the application may not work correctly as the current state may be undefined.") \
    X(kFailedToCreateTextFile, u"Impossible de cr\u00e9\u00e9 un fichier texte.") \
    X(kFileSaved, u"The file was saved. Please email it to %. Thank you.") \
    X(kDescription, u"Description:") \
    X(kClassification, u"Classification:") \
    X(kInternetTrouble, u"Il y a un probl\u00e8me avec la connexion internet. Vous pouvez maintenant sauvegarder " \
                        u"l'\u00e9tat et l'envoyer manuellement par l'email.") \
    X(kReasonCrash, u"This application crashed recently. You can send a bug report to us so we can fix it:") \
    X(kReasonBugReport, u"Please enter your bug report in this form:") \
    X(kReasonException, u"This application has produced an error. Please fill this form so we can locate the bug and " \
                        u"fix it: ") \
    X(kReasonFeature, u"Please enter your feature request here:") \
    X(kComputer, u"Your Computer:")

// The name serves twice, as the member function and, through #name, as the key. Renaming an entry
// therefore also changes the key its translations are found under. For kSend this yields a
// function that returns lookup("kSend", u"Send", language).
#define BUGREPORTER_TEXT_FUNCTION(name, text) \
    QString BugReporter::name(const QString& language) { return lookup(#name, text, language); }

// Defines one function per table entry, and each needs a matching declaration in BugReporter. A
// translation of kFileSaved has to keep its % sign, since DoSave replaces it with the support
// address.
BUGREPORTER_TEXTS(BUGREPORTER_TEXT_FUNCTION)

#undef BUGREPORTER_TEXT_FUNCTION
#undef BUGREPORTER_TEXTS
