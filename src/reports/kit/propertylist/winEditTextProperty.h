#pragma once

#include "reports/kit/layout/PrintBand.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class ScriptArea;
class ccOKCancel;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The modal editor of a long property text (a band script, a text item's
// data, or any text row opened with Shift): the text in a script editor whose
// menus follow the property ("Script" the band-script menus, "FieldName" the
// data source's SQL kind), OK and Cancel at the bottom right. One window
// serves one edit. EditText answers the edited text after OK and the incoming
// text otherwise (Cancel, Escape, the close box); it is Fill, exec and
// ReturnValue, so tests drive it without a modal loop. Main thread only.
class winEditTextProperty : public QDialog {
public:
    explicit winEditTextProperty(QWidget* parent = nullptr);

    QString EditText(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const PAF_PrintKit::BandList& bands,
                     const QString& text, const QString& propertyName);
    // The steps of EditText before the window is shown.
    void Fill(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const PAF_PrintKit::BandList& bands,
              const QString& text, const QString& propertyName);
    QString ReturnValue() const { return msReturnValue; }

    ScriptArea* txtEdit() const { return mEdit; }
    ccOKCancel* ccOKCancelInstance() const { return mButtons; }
    // Null once EditText removed the hint line.
    QLabel* lblScript() const { return mHint; }

    void ccOKCancelInstance_OKClicked();
    void ccOKCancelInstance_CancelClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString msReturnValue;
    ScriptArea* mEdit = nullptr;
    ccOKCancel* mButtons = nullptr;
    QLabel* mHint = nullptr;
};
