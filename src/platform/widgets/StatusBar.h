#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

// Status bar of parts laid out left to right, each with a width in percent of
// the bar (or pixels), a text with an alignment code and an optional icon.
// The last part always reaches the right edge. A part's width follows the
// bar's alone, whatever it shows: a text longer than its part is cut.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    void AppendPart(int width, bool inPercent);
    // Both raise the out-of-bounds exception for a part beyond the last.
    void SetText(const QString& text, int part, int alignment);
    void SetIcon(const QImage& icon, int part);

    int Style() const { return mStyle; }
    void SetStyle(int style);

    int PartCount() const { return int(mParts.size()); }
    QString PartText(int part) const;
    QImage PartIcon(int part) const;
    // Pixel rectangle of a part at the bar's current size.
    QRect PartRect(int part) const;
    // Index of the part under x, or -1.
    int PartAt(int x) const;

    // Raises Open once; called when the bar is first shown, or earlier by its window.
    void RaiseOpen();

Q_SIGNALS:
    void Open();
    void ClickedPart(int part);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Part {
        int width = 0;
        bool inPercent = true;
        QString text;
        int alignment = 0;
        QImage icon;
    };
    const Part& part(int index) const;
    Part& part(int index);
    std::vector<int> partWidths() const;
    QRect textRect(int index) const;
    static int textFlags(const Part& p);

    std::vector<Part> mParts;
    int mStyle = 0;
    bool mOpened = false;
};
