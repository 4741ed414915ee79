// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the application icon: drawicon OUTPUT.png

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;

    const int size = 48;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);

    QPainter painter(&image);
    // A one-pixel bevel inside the white frame: mid-grey above, near black below.
    QLinearGradient bevel(0, 1, 0, size - 2);
    bevel.setColorAt(0, QColor(128, 128, 128));
    bevel.setColorAt(1, QColor(16, 16, 16));
    painter.fillRect(1, 1, size - 2, size - 2, bevel);
    painter.fillRect(1, 1, size - 2, 1, QColor(128, 128, 128));
    painter.fillRect(1, size - 2, size - 2, 1, QColor(16, 16, 16));

    const QRect field(2, 2, size - 4, size - 4);
    QLinearGradient blue(0, field.top(), 0, field.bottom());
    blue.setColorAt(0, QColor(127, 127, 255));
    blue.setColorAt(1, QColor(2, 2, 255));
    painter.fillRect(field, blue);

    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    painter.setFont(font);

    const QRect upper(field.left(), field.top(), field.width(), field.height() / 2);
    const QRect lower(field.left(), field.top() + field.height() / 2, field.width(), field.height() / 2);
    painter.setPen(Qt::white);
    painter.drawText(upper, Qt::AlignCenter, QStringLiteral("1010"));
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(lower, Qt::AlignCenter, QStringLiteral("0A"));
    painter.end();

    return image.convertToFormat(QImage::Format_RGBA8888).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
