// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the application icon at one size: drawicon SIZE OUTPUT.png
// resources/ico holds its output for every size the program installs:
//   for size in 16 22 24 32 64 128 256; do drawicon $size resources/ico/icon-$size.png; done
//   drawicon 48 resources/ico/icon.png

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Below this size "1010" would shrink to a grey smudge; "0A" alone fills the field instead.
const int smallestWithBothLines = 32;

void drawLine(
    QPainter &painter, const QRect &box, int pixelSize, qreal spacing, const QColor &colour, const QString &text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Draws the text condensed and as large as it fits the box, centred by its ink
// rather than by the font's line height.
void drawFitted(QPainter &painter, const QRect &box, const QColor &colour, const QString &text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStretch(QFont::Condensed);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    // The 16 px field has no pixel to spare.
    const int margin = box.width() >= 20 ? 1 : 0;
    const QRect room = box.adjusted(margin, margin, -margin, -margin);
    QRect ink;
    for (int pixelSize = room.height(); pixelSize > 4; --pixelSize) {
        font.setPixelSize(pixelSize);
        ink = QFontMetrics(font).tightBoundingRect(text);
        if (ink.width() <= room.width() && ink.height() <= room.height())
            break;
    }
    painter.setFont(font);
    painter.setPen(colour);
    const QPoint topLeft(
        room.left() + (room.width() - ink.width()) / 2, room.top() + (room.height() - ink.height()) / 2);
    painter.drawText(topLeft - ink.topLeft(), text);
}

// The 48 px design, drawn anew at each size: frame and bevel grow with the
// icon, and so do the digits.
QImage drawIcon(int size)
{
    const qreal scale = size / 48.0;
    const int line = std::max(1, qRound(scale));

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);

    QPainter painter(&image);
    // A bevel inside the white frame: mid-grey above, near black below.
    QLinearGradient bevel(0, line, 0, size - line - 1);
    bevel.setColorAt(0, QColor(128, 128, 128));
    bevel.setColorAt(1, QColor(16, 16, 16));
    painter.fillRect(line, line, size - 2 * line, size - 2 * line, bevel);
    painter.fillRect(line, line, size - 2 * line, line, QColor(128, 128, 128));
    painter.fillRect(line, size - 2 * line, size - 2 * line, line, QColor(16, 16, 16));

    const QRect field(2 * line, 2 * line, size - 4 * line, size - 4 * line);
    QLinearGradient blue(0, field.top(), 0, field.bottom());
    blue.setColorAt(0, QColor(127, 127, 255));
    blue.setColorAt(1, QColor(2, 2, 255));
    painter.fillRect(field, blue);

    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor yellow(255, 255, 0);
    if (size < smallestWithBothLines) {
        drawFitted(painter, field, yellow, QStringLiteral("0A"));
    } else {
        const QRect upper(field.left(), field.top(), field.width(), field.height() / 2);
        const QRect lower(field.left(), field.top() + field.height() / 2, field.width(), field.height() / 2);
        drawLine(painter, upper, qRound(15 * scale), -0.5 * scale, Qt::white, QStringLiteral("1010"));
        drawLine(painter, lower, qRound(18 * scale), -0.5 * scale, yellow, QStringLiteral("0A"));
    }
    painter.end();
    return image.convertToFormat(QImage::Format_RGBA8888);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    bool isNumber = false;
    const int size = QByteArray(argv[1]).toInt(&isNumber);
    if (!isNumber || size < 16 || size > 1024)
        return 2;
    return drawIcon(size).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
