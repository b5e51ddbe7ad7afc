#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class CMA2_EffectLine;
class ListSheet;
class QCheckBox;
class QGroupBox;
class ViewAnchors;

// The console effects view (page 15): the show's effects (table MA2_Effect,
// where both the grandMA2 and the Eos imports store them) on the left, with an
// optional "In Cues" column telling whether the cues run each one; the lines
// of the selected grandMA2 effect and the channels of the selected line on the
// right; the cues running the selected effect below. It reads the current
// document's show again at every use and keeps nothing but its rows; with no
// show open the lists stay empty. Main thread only; failures of the database
// are logged as the show's selects log them and leave a list empty.
class cntEffectData : public QWidget {
public:
    // What an effect row stands for (its row tag).
    struct Effect {
        QString Effect_Number;
        QString Effect_Name;
        QString UUID;
    };
    // Usage codes of IsUsedInCuesMA2 and IsUsedInCuesEOS.
    enum Usage : int64_t { kUnused = 0, kUsed = 1, kUsedInRigCheckOnly = 2 };

    explicit cntEffectData(QWidget* parent = nullptr);
    ~cntEffectData() override;

    // Sets the column model for the show's format, empties the line, channel
    // and usage lists and refills the effect list.
    virtual void InitView();
    // Clears the usage box (and so the column, when it was set).
    virtual void HideUsageColumn();
    bool UsageColumnVisible() const { return mShowUsageColumn; }
    virtual void AppearanceChanged() {}

    // "Effect Selected" and "Display Effect Channels", letter case ignored.
    void UserActionDispatch(const QString& action);
    void Action_CheckboxShowUsage();

    void PopulateEffectList();
    // The usage of one effect: one query of its cues each.
    int64_t IsUsedInCuesMA2(const QString& effectNumber);
    int64_t IsUsedInCuesEOS(const QString& effectNumber);
    void DisplayEffectUsage(const std::shared_ptr<const Effect>& effect);
    void DisplayEffectUsageEOS();
    void DisplayEffectLines();
    // The name of a form for the Form column; never raises.
    void GetFormNames(int64_t formNumber, int64_t subFormNumber, QString& formName, QString& subFormName);
    void DisplayEffectChannels();

    ListSheet* listEffects() const { return mListEffects; }
    ListSheet* listEffectLines() const { return mListEffectLines; }
    ListSheet* listChannels() const { return mListChannels; }
    ListSheet* listUsage() const { return mListUsage; }
    QGroupBox* grpbEffectData() const { return mGrpbEffectData; }
    QGroupBox* grpbEffectUsage() const { return mGrpbEffectUsage; }
    QCheckBox* ckbxShowUsage() const { return mCkbxShowUsage; }

private:
    std::shared_ptr<const Effect> selectedEffect() const;
    int64_t classify(const QString& sql, const QString& bound, const QString& effectNumber, bool eos);

    bool mShowUsageColumn = false;
    ListSheet* mListEffects;
    ListSheet* mListEffectLines;
    ListSheet* mListChannels;
    ListSheet* mListUsage;
    QGroupBox* mGrpbEffectData;
    QGroupBox* mGrpbEffectUsage;
    QCheckBox* mCkbxShowUsage;
    ViewAnchors* mAnchors;
};
