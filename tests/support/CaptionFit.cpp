/*
 * Measures whether the captions in a window fit the space they are given and describes those that
 * do not. CaptionsFit calls Misfits, which walks the window and its descendants, picks a measuring
 * routine by widget type and collects one line per misfit through check. Buttons and labels placed
 * by a layout are passed over, but captions that a widget draws itself are measured either way.
 * The result depends on the fonts and style in use.
 */
#include "support/CaptionFit.h"

#include "platform/widgets/IDrawnCaptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <cmath>

namespace {

// A height no caption reaches, so wrapped text is measured in full and extra lines show up as
// needed height.
constexpr int kUnbounded = 1 << 20;

bool layoutHolds(const QLayout* layout, const QWidget* w)
{
    // Searches nested layouts too, but not the layouts of child widgets. Items that are only
    // spacing hold neither a widget nor a layout and are passed over.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return true;
        if (item->layout() && layoutHolds(item->layout(), w))
            return true;
    }
    return false;
}

bool placedByLayout(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && layoutHolds(parent->layout(), w);
}

QString pathOf(const QWidget* w, const QWidget* window)
{
    QStringList parts;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        // A widget without an object name appears under its class name, so an unnamed label
        // directly in window "w" becomes "w/QLabel".
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
        if (p == window)
            break;
    }
    return parts.join(QLatin1Char('/'));
}

QString sizeText(const QSize& s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

void check(QStringList& out, const QString& where, const QString& text, const QSize& need, const QSize& room)
{
    // An exact fit passes. A need of 81 x 14 in a room of 80 x 20 is reported, because one side
    // being too large is enough.
    if (need.width() <= room.width() && need.height() <= room.height())
        return;
    out << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(where, text, sizeText(need), sizeText(room));
}

// The text as a style draws it on a button: one line, "&" marking a mnemonic.
QSize buttonTextSize(const QAbstractButton* b) { return QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text()); }

void checkButton(QStringList& out, const QAbstractButton* b, const QString& where)
{
    if (b->text().isEmpty())
        return;
    QStyleOptionButton opt;
    // initFrom copies the general widget state only; text and icon must be set by hand for the
    // style to see them.
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(b))
        return;
    QRect room = b->style()->subElementRect(contents, &opt, b);
    if (contents == QStyle::SE_PushButtonContents) {
        // The icon and a gap of 4 share the contents rectangle with the text: a 16 wide icon
        // leaves 20 less for the caption.
        if (!b->icon().isNull())
            room.setWidth(room.width() - b->iconSize().width() - 4);
        if (const auto* push = qobject_cast<const QPushButton*>(b); push && push->menu())
            room.setWidth(room.width() - b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b));
    }
    check(out, where, b->text(), buttonTextSize(b), room.size());
}

// The room QLabel gives its text: the contents rectangle less margin and indent.
QRect labelRoom(const QLabel* l)
{
    QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    // QLabel's own rule for an unset indent: half the width of an "x" if the label has a frame,
    // otherwise none.
    if (indent < 0 && l->frameWidth() > 0)
        indent = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        // Only the size of the result is used, so the indent comes off the width for either side.
        // Centred text has no indent.
        if (a & (Qt::AlignLeft | Qt::AlignRight))
            r.setWidth(r.width() - indent);
        if (a & (Qt::AlignTop | Qt::AlignBottom))
            r.setHeight(r.height() - indent);
    }
    return r;
}

void checkLabel(QStringList& out, const QLabel* l, const QString& where)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return;
    const QRect room = labelRoom(l);
    // Under AutoText the label decides by the content, so the same test is used here.
    const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    QSize need;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        // The default document margin would add to both dimensions and report labels that fit.
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        // Must come before the size is read, because the height depends on where the lines wrap.
        if (l->wordWrap())
            doc.setTextWidth(room.width());
        // Rounded up so that a fraction of a pixel still counts: 80.2 needs 81.
        need = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
    } else {
        int flags = int(l->alignment());
        if (l->wordWrap())
            flags |= Qt::TextWordWrap;
        // Wraps at the label's real width, so too much text shows as height and a single word that
        // is too long as width.
        need = QFontMetrics(l->font()).boundingRect(QRect(0, 0, room.width(), kUnbounded), flags, l->text()).size();
    }
    check(out, where, l->text(), need, room.size());
}

void checkDrawn(QStringList& out, const IDrawnCaptions* drawn, const QString& where)
{
    for (const DrawnCaption& c : drawn->DrawnCaptions()) {
        if (c.text.isEmpty())
            continue;
        // Measured with the font and flags the widget reports for this caption, which may differ
        // from the widget's own font.
        const QRect need = QFontMetrics(c.font).boundingRect(QRect(0, 0, c.room.width(), kUnbounded), c.flags, c.text);
        check(out, where + QLatin1Char(' ') + c.owner, c.text, need.size(), c.room.size());
    }
}

} // namespace

namespace CaptionFit {

QStringList Misfits(const QWidget* window)
{
    QStringList out;
    // findChildren leaves out the window itself, so it is put in first.
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        const QString where = pathOf(w, window);
        // Stands before the layout test on purpose: a layout gives the widget its place, but does
        // not know the captions drawn inside it.
        if (const auto* drawn = dynamic_cast<const IDrawnCaptions*>(w))
            checkDrawn(out, drawn, where);
        if (placedByLayout(w))
            continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            checkButton(out, b, where);
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            checkLabel(out, l, where);
    }
    return out;
}

} // namespace CaptionFit

::testing::AssertionResult CaptionsFit(const QWidget* window)
{
    const QStringList misfits = CaptionFit::Misfits(window);
    if (misfits.isEmpty())
        return ::testing::AssertionSuccess();
    // Lists every misfit at once, so one failed run shows all captions that need more room.
    return ::testing::AssertionFailure() << "captions cut off in " << window->objectName().toStdString() << ":\n  "
                                         << misfits.join(QStringLiteral("\n  ")).toStdString();
}
