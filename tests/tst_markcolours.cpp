// SPDX-License-Identifier: GPL-3.0-or-later
#include "markcolours.h"
#include "palettes.h"

#include <QTest>

// Checks the mark colours numerically: first the luminance and contrast formulas against known
// values, then the colours chosen for marks against real palettes and a grid of backgrounds. The
// later tests measure readability with the same contrast function that the earlier ones pin down,
// so a failure there is best looked at first. Declaring the mark enum as a metatype lets it travel
// through the test data table as a column.
Q_DECLARE_METATYPE(Drill::Mark)

namespace {

// A grey has hue -1 in Qt, so it falls outside the range and does not count as green.
bool isGreen(const QColor &colour)
{
    const int hue = colour.toHsv().hsvHue();
    return hue >= 90 && hue <= 160;
}

bool isRed(const QColor &colour)
{
    const int hue = colour.toHsv().hsvHue();
    // Red straddles the wrap of the hue circle, so 350 and 10 both pass. The lower bound keeps out
    // greys, whose hue is -1.
    return hue >= 0 && (hue <= 15 || hue >= 345);
}

QString describe(const QColor &colour, const QColor &background)
{
    return QStringLiteral("%1 on %2: %3:1")
        .arg(colour.name(), background.name())
        .arg(MarkColours::contrastRatio(colour, background), 0, 'f', 2);
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its rows.
class TestMarkColours : public QObject
{
    Q_OBJECT

private slots:
    void luminance_data();
    void luminance();
    void contrast_data();
    void contrast();
    void marksOnPalettes_data();
    void marksOnPalettes();
    void marksOnAnyBackground();
};

void TestMarkColours::luminance_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("luminance");
    QTest::newRow("black") << QColor(Qt::black) << 0.0;
    QTest::newRow("white") << QColor(Qt::white) << 1.0;
    // The three primaries isolate the channel weights, which add up to 1, so a grey's luminance
    // equals its single linearised channel.
    QTest::newRow("red") << QColor(Qt::red) << 0.2126;
    QTest::newRow("green") << QColor(Qt::green) << 0.7152;
    QTest::newRow("blue") << QColor(Qt::blue) << 0.0722;
    // The straight part of the sRGB curve, and a value on its power part.
    QTest::newRow("grey 10") << QColor(10, 10, 10) << 10 / 255.0 / 12.92;
    QTest::newRow("grey 128") << QColor(128, 128, 128) << 0.2158605;
}

void TestMarkColours::luminance()
{
    QFETCH(QColor, colour);
    QFETCH(double, luminance);
    QVERIFY2(qAbs(MarkColours::relativeLuminance(colour) - luminance) < 1e-6,
        qPrintable(QString::number(MarkColours::relativeLuminance(colour), 'g', 10)));
}

void TestMarkColours::contrast_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // (1 + 0.05) / (0 + 0.05) = 21, the largest ratio possible. The swapped row below shows that
    // the order of arguments does not matter.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("alike") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
    // The greys on either side of 4.5:1 on white.
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.542;
}

void TestMarkColours::contrast()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The tolerance matches expected ratios given to three decimals.
    QVERIFY2(qAbs(MarkColours::contrastRatio(first, second) - ratio) < 0.001,
        qPrintable(QString::number(MarkColours::contrastRatio(first, second))));
}

void TestMarkColours::marksOnPalettes_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<Drill::Mark>("mark");
    // Both pairs deduce to const char * and QPalette, which the braced list needs; two palettes by
    // three marks make six rows.
    for (const auto &[name, palette] :
        { std::pair { "Fusion, light", fusionLightPalette() }, std::pair { "Fusion, dark", darkPalette() } }) {
        QTest::addRow("%s: Ok", name) << palette << Drill::Mark::Ok;
        QTest::addRow("%s: No", name) << palette << Drill::Mark::No;
        QTest::addRow("%s: Error", name) << palette << Drill::Mark::Error;
    }
}

// Each mark reads on the window background of every colour group, in its own colour.
void TestMarkColours::marksOnPalettes()
{
    QFETCH(QPalette, palette);
    QFETCH(Drill::Mark, mark);

    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const QColor background = palette.color(group, QPalette::Window);
        const QColor colour = MarkColours::markColour(mark, background);
        const QString context = describe(colour, background);
        QVERIFY2(MarkColours::contrastRatio(colour, background) >= MarkColours::minimumContrast, qPrintable(context));
        // Ok must be green; No and Error must both be red.
        QVERIFY2(mark == Drill::Mark::Ok ? isGreen(colour) : isRed(colour), qPrintable(context));
        // Not merely the text colour in force.
        QVERIFY(colour != palette.color(group, QPalette::WindowText));
    }
}

// Backgrounds between light and dark, and coloured ones, leave no mark unreadable.
void TestMarkColours::marksOnAnyBackground()
{
    // Steps of 15 land exactly on 255, giving 18 levels a channel and 5832 backgrounds. Only
    // contrast is checked here, not hue.
    for (int red = 0; red <= 255; red += 15) {
        for (int green = 0; green <= 255; green += 15) {
            for (int blue = 0; blue <= 255; blue += 15) {
                const QColor background(red, green, blue);
                for (const Drill::Mark mark : { Drill::Mark::Ok, Drill::Mark::No }) {
                    const QColor colour = MarkColours::markColour(mark, background);
                    QVERIFY2(MarkColours::contrastRatio(colour, background) >= MarkColours::minimumContrast,
                        qPrintable(describe(colour, background)));
                }
            }
        }
    }
}

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestMarkColours)
#include "tst_markcolours.moc"
