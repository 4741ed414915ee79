// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationicon.h"

#include <QCryptographicHash>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace {

const QList<int> iconSizes = { 16, 22, 24, 32, 48, 64, 128, 256 };

QString iconFile(int size)
{
    return size == 48 ? QStringLiteral(":/ico/icon.png") : QStringLiteral(":/ico/icon-%1.png").arg(size);
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

bool isYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 80;
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void everySizeInTheIcon();
    void drawing_data();
    void drawing();
    void bundledIconUnchanged();
};

// The window icon offers each drawing as it is, not one of them scaled.
void TestIcons::everySizeInTheIcon()
{
    const QIcon icon = applicationIcon();
    QList<int> offered;
    const QList<QSize> sizes = icon.availableSizes();
    for (const QSize &size : sizes) {
        QCOMPARE(size.width(), size.height());
        offered.append(size.width());
    }
    std::sort(offered.begin(), offered.end());
    QCOMPARE(offered, iconSizes);

    for (int size : iconSizes) {
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, QImage(iconFile(size)).convertToFormat(QImage::Format_ARGB32));
    }
}

void TestIcons::drawing_data()
{
    QTest::addColumn<int>("size");
    for (int size : iconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

// Each size is the design: opaque, a white frame around a blue field with
// yellow digits, and from 32 px on white digits above them.
void TestIcons::drawing()
{
    QFETCH(int, size);

    const QImage image = QImage(iconFile(size)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));

    int yellowInLowerHalf = 0;
    int whiteInUpperHalf = 0;
    const int frame = qMax(1, qRound(size / 48.0));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            QCOMPARE(qAlpha(pixel), 255);
            const bool inFrame = x < frame || y < frame || x >= size - frame || y >= size - frame;
            if (inFrame)
                QVERIFY2(isWhite(pixel), qPrintable(QStringLiteral("frame at %1,%2").arg(x).arg(y)));
            else if (x < 2 * frame || y < 2 * frame || x >= size - 2 * frame || y >= size - 2 * frame)
                QVERIFY2(!isWhite(pixel), qPrintable(QStringLiteral("bevel at %1,%2").arg(x).arg(y)));
            else if (y >= size / 2 && isYellow(pixel))
                ++yellowInLowerHalf;
            else if (y < size / 2 && isWhite(pixel))
                ++whiteInUpperHalf;
        }
    }
    // The field's corners show its blue shading: light at the top, full below.
    const QRgb top = image.pixel(2 * frame, 2 * frame);
    const QRgb bottom = image.pixel(2 * frame, size - 2 * frame - 1);
    QVERIFY(qBlue(top) > 240 && qRed(top) > 100);
    QVERIFY(qBlue(bottom) > 240 && qRed(bottom) < 40);

    QVERIFY2(yellowInLowerHalf > size * size / 100, qPrintable(QString::number(yellowInLowerHalf)));
    if (size >= 32)
        QVERIFY2(whiteInUpperHalf > size * size / 100, qPrintable(QString::number(whiteInUpperHalf)));
}

// The 48 px icon that the program has always carried stays as it was, byte for byte.
void TestIcons::bundledIconUnchanged()
{
    QFile file(QStringLiteral(":/ico/icon.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(),
        QByteArray("14b14d24896761e1098fde981329386341cc05eb0e81bfd6153ceed65f8ad589"));
}

QTEST_MAIN(TestIcons)

#include "tst_icons.moc"
