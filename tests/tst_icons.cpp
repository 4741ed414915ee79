// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationicon.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace {

// Every size the package installs into the icon theme, and the ones the window carries.
const QList<int> iconSizes = { 16, 22, 24, 32, 48, 64, 128, 256 };
const QList<int> windowIconSizes = { 16, 22, 24, 32, 48, 64 };

QString iconFile(int size)
{
    return QStringLiteral(SOURCE_DIR "/resources/ico/")
        + (size == 48 ? QStringLiteral("icon.png") : QStringLiteral("icon-%1.png").arg(size));
}

QList<int> sizesOf(const QIcon &icon)
{
    QList<int> sizes;
    for (const QSize &size : icon.availableSizes()) {
        if (size.width() != size.height())
            return { -1 };
        sizes.append(size.width());
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// Notes whether the application had an icon when the watched window painted first.
class FirstPaintWatcher : public QObject
{
public:
    bool painted = false;
    bool iconAtFirstPaint = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            iconAtFirstPaint = !QApplication::windowIcon().isNull();
        }
        return false;
    }
};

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
    void windowSizesInTheIcon();
    void setAfterFirstFrame_data();
    void setAfterFirstFrame();
    void drawing_data();
    void drawing();
    void bundledIconUnchanged();
};

// The window icon offers each drawing of a window's sizes as it is, not one
// of them scaled; the larger ones are only installed.
void TestIcons::windowSizesInTheIcon()
{
    const QIcon icon = applicationIcon();
    QCOMPARE(sizesOf(icon), windowIconSizes);
    for (int size : windowIconSizes) {
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, QImage(iconFile(size)).convertToFormat(QImage::Format_ARGB32));
    }
}

void TestIcons::setAfterFirstFrame_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::newRow("shown") << false;
    QTest::newRow("minimized before it is shown") << true;
}

// The icon comes after the window's first frame, to every window, or at once
// to a window that is minimized before it has painted one.
void TestIcons::setAfterFirstFrame()
{
    QFETCH(bool, minimized);

    QApplication::setWindowIcon(QIcon());
    QWidget window;
    FirstPaintWatcher watcher;
    window.installEventFilter(&watcher);
    setApplicationIconAfterFirstFrame(&window);
    QCoreApplication::processEvents();
    QVERIFY(QApplication::windowIcon().isNull());

    if (minimized) {
        window.setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
    } else {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(watcher.painted);
        QVERIFY(!watcher.iconAtFirstPaint);
    }
    QTRY_COMPARE(sizesOf(QApplication::windowIcon()), windowIconSizes);
    QCOMPARE(sizesOf(window.windowIcon()), windowIconSizes);
    QWidget later;
    QCOMPARE(sizesOf(later.windowIcon()), windowIconSizes);
}

void TestIcons::drawing_data()
{
    QTest::addColumn<int>("size");
    for (int size : iconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

// Each size that the package installs is the design: opaque, a white frame
// around a blue field with yellow digits, and from 32 px on white digits above them.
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
