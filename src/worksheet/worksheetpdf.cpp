// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheetpdf.h"

#include "checkedfile.h"
#include "radixiaversion.h"
#include "savedfile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <cstring>

namespace {

constexpr int resolution = 1200;
constexpr qreal marginMillimetres = 14;

QFont sansFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Sans Serif"));
    // Ligatures would turn the "fi" of a text copied from the sheet into one character.
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The window's monospace face for the digits, so that they line up.
QFont monospaceFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One page of a grid of tasks: which tasks, and how far apart its rows stand.
struct GridPage
{
    int first = 0;
    int count = 0;
    int rows = 0;
    qreal top = 0;
    qreal pitch = 0;
};

// The place of each task of a page in its grid, filled column by column:
// the task beside its box, or, where a column is too narrow for both, above it.
struct Cell
{
    qreal columnWidth = 0;
    qreal numberWidth = 0;
    qreal taskX = 0;
    qreal boxX = 0;
    qreal boxTop = 0;
    qreal boxWidth = 0;
    qreal boxHeight = 0;
    int columns = 1;
    bool stacked = false;

    qreal rowHeight() const
    {
        return boxTop + boxHeight;
    }
};

// A grid's cell and its pages.
struct Grid
{
    Cell cell;
    QList<GridPage> pages;
};

// The key's worked steps, a block per task that no page break cuts.
struct StepBlock
{
    int task = 0;
    QStringList lines;
    qreal height = 0;
    qreal x = 0;
    qreal top = 0;
};

struct StepPage
{
    QList<StepBlock> blocks;
};

// The blocks in one column, or in two where that takes fewer pages.
struct StepLayout
{
    qreal columnWidth = 0;
    QList<StepPage> pages;
};

// One sheet of the file and its part of the key: the class's sheet dealt
// anew for a pupil, or the one sheet of no class, whose name is empty.
struct Part
{
    Worksheet sheet;
    QString name;
};

class Drawing
{
    Q_DECLARE_TR_FUNCTIONS(WorksheetPdf)

public:
    Drawing(QPdfWriter &writer, const QList<Part> &parts)
        : writer(writer)
        , parts(parts)
        , area(writer.pageLayout().paintRectPixels(resolution))
    {
        // The painter's origin is the corner of the area inside the margins.
        area.moveTopLeft(QPointF(0, 0));
    }

    WorksheetPdf::Pages draw();

private:
    qreal pt(qreal points) const
    {
        return points * resolution / 72.0;
    }
    QFontMetricsF metrics(const QFont &font) const
    {
        return QFontMetricsF(font, &writer);
    }
    qreal wrappedHeight(const QFont &font, const QString &text, qreal width) const
    {
        return metrics(font).boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
    }

    Cell cellFor(bool forKey, bool stacked, int columns = 0) const;
    Grid fittedGrid(bool forKey, bool stacked, qreal firstTop, qreal pitch, qreal maxPitch, qreal tightPitch) const;
    Grid sheetGrid(qreal firstTop) const;
    Grid keyGrid(qreal firstTop) const;
    qreal firstHeaderHeight() const;
    qreal runningHeaderHeight() const;
    qreal footerHeight() const;
    QList<GridPage> gridPages(int columns, qreal firstTop, qreal minPitch, qreal maxPitch) const;
    qreal stepHeadWidth(const Worksheet::Task &task) const;
    QList<StepBlock> stepBlocks() const;
    bool fitsColumn(const QList<StepBlock> &blocks, qreal columnWidth) const;
    StepLayout stepPages(QList<StepBlock> blocks, int columns, qreal firstTop, qreal laterTop) const;
    StepLayout stepLayout(qreal firstTop, qreal laterTop) const;

    void take(const Part &part);
    int drawSheet();
    int drawKey();
    void newPage();
    qreal drawTitle(const QString &text);
    qreal drawRunningHeader(const QString &text);
    qreal drawFields(qreal top);
    qreal drawInstructions(qreal top);
    void drawGrid(const GridPage &page, const Cell &cell, bool forKey);
    void drawSteps(const StepPage &page, qreal columnWidth);
    void drawFooter(const QString &pageText);

    QPdfWriter &writer;
    const QList<Part> parts;
    // The part being drawn.
    Worksheet sheet;
    QList<Worksheet::Task> tasks;
    QString title;
    QString pupil;
    QRectF area;
    QPainter painter;
    bool pageStarted = false;

    const QFont titleFont = sansFont(16, true);
    const QFont headFont = sansFont(11, true);
    const QFont bodyFont = sansFont(11);
    const QFont taskFont = monospaceFont(12);
    const QFont answerFont = monospaceFont(12, true);
    const QFont stepFont = sansFont(10);
    const QFont footerFont = sansFont(9);
};

// The grid's cell, in as many columns as the page holds, or in the given number.
Cell Drawing::cellFor(bool forKey, bool stacked, int columns) const
{
    const QFontMetricsF numbers = metrics(bodyFont);
    const QFontMetricsF digits = metrics(taskFont);
    const QFontMetricsF answers = metrics(answerFont);
    qreal taskWidth = 0;
    qreal answerWidth = 0;
    for (const Worksheet::Task &task : tasks) {
        taskWidth = qMax(taskWidth, digits.horizontalAdvance(task.text));
        answerWidth = qMax(answerWidth, answers.horizontalAdvance(forKey ? task.answer : task.shortest));
    }
    Cell cell;
    cell.numberWidth = numbers.horizontalAdvance(QStringLiteral("%1.").arg(tasks.size()));
    const qreal gap = pt(7);
    cell.taskX = cell.numberWidth + gap;
    cell.stacked = stacked;
    // Under its task, a box takes the whole width of the column.
    cell.boxX = stacked ? 0 : cell.taskX + taskWidth + gap;
    cell.boxTop = stacked ? digits.lineSpacing() : 0;
    // Hand-written digits take more room than printed ones: as much as the
    // page gives, from a little more than the printed answer up to half as much again.
    const qreal padding = pt(6);
    const qreal fewest = digits.horizontalAdvance(QStringLiteral("00000"));
    const qreal smallestBox = forKey ? answerWidth : qMax(answerWidth * 1.1, fewest) + padding;
    const qreal largestBox = forKey ? answerWidth : qMax(answerWidth * 1.5, fewest * 1.5) + padding;
    const qreal columnGap = pt(14);
    const qreal smallestCell = stacked ? qMax(cell.taskX + taskWidth, smallestBox) : cell.boxX + smallestBox;
    cell.columns = qBound(1, int((area.width() + columnGap) / (smallestCell + columnGap)), 4);
    if (columns > 0)
        cell.columns = qMin(cell.columns, columns);
    cell.columnWidth = (area.width() + columnGap) / cell.columns - columnGap;
    cell.boxWidth = qMin(largestBox, cell.columnWidth - cell.boxX);
    // A box under its task is a little lower, as the task's line stands between it and the box above.
    cell.boxHeight = digits.lineSpacing() * (forKey ? 1.0 : stacked ? 1.4 : 1.55);
    return cell;
}

// The fewest columns that take the tasks on as few pages as the most columns
// do, so that the rows fill the pages instead of a strip at their top; the
// rows closer together, down to tightPitch, where that saves a page.
Grid Drawing::fittedGrid(bool forKey, bool stacked, qreal firstTop, qreal pitch, qreal maxPitch, qreal tightPitch) const
{
    const Cell widest = cellFor(forKey, stacked);
    Grid grid { widest, gridPages(widest.columns, firstTop, pitch, maxPitch) };
    for (int columns = 1; columns < widest.columns; ++columns) {
        QList<GridPage> pages = gridPages(columns, firstTop, pitch, maxPitch);
        if (pages.size() == grid.pages.size()) {
            grid = { cellFor(forKey, stacked, columns), pages };
            break;
        }
    }
    QList<GridPage> tight = gridPages(widest.columns, firstTop, tightPitch, maxPitch);
    if (tight.size() < grid.pages.size())
        grid = { widest, tight };
    return grid;
}

// Each task beside its box, or above it where that takes fewer pages, as
// sixteen binary digits beside sixteen more do.
Grid Drawing::sheetGrid(qreal firstTop) const
{
    Grid best;
    for (const bool stacked : { false, true }) {
        const qreal pitch = cellFor(false, stacked).rowHeight() + pt(stacked ? 3 : 5);
        const Grid grid = fittedGrid(false, stacked, firstTop, pitch, pitch * 1.4, pitch);
        if (best.pages.isEmpty() || grid.pages.size() < best.pages.size())
            best = grid;
    }
    return best;
}

// A key is read, not written on: its rows close up where that saves a page.
Grid Drawing::keyGrid(qreal firstTop) const
{
    const Cell cell = cellFor(true, false);
    const qreal pitch = cell.boxHeight * 1.5;
    return fittedGrid(true, false, firstTop, pitch, pitch, cell.boxHeight * 1.1);
}

qreal Drawing::firstHeaderHeight() const
{
    const qreal fields = metrics(bodyFont).lineSpacing() * 1.6;
    qreal instructions = 0;
    for (const QString &line : sheet.instructions())
        instructions += wrappedHeight(bodyFont, line, area.width());
    return wrappedHeight(titleFont, title, area.width()) + pt(10) + fields + pt(10) + instructions + pt(12);
}

qreal Drawing::runningHeaderHeight() const
{
    return metrics(headFont).lineSpacing() + pt(12);
}

qreal Drawing::footerHeight() const
{
    return wrappedHeight(footerFont, sheet.footer(), area.width()) + metrics(footerFont).lineSpacing() + pt(8);
}

// Each page as full as its height allows; the rows of a page that is not
// full move apart, up to maxPitch, so that the grid fills the page.
QList<GridPage> Drawing::gridPages(int columns, qreal firstTop, qreal minPitch, qreal maxPitch) const
{
    const qreal bottom = area.height() - footerHeight();
    QList<GridPage> pages;
    int first = 0;
    while (first < tasks.size()) {
        GridPage page;
        page.first = first;
        page.top = pages.isEmpty() ? firstTop : runningHeaderHeight();
        const int rowsFit = qMax(1, int((bottom - page.top) / minPitch));
        page.count = qMin(int(tasks.size()) - first, rowsFit * columns);
        page.rows = (page.count + columns - 1) / columns;
        page.pitch = qMin(maxPitch, (bottom - page.top) / page.rows);
        pages.append(page);
        first += page.count;
    }
    return pages;
}

// The number, the task, an arrow and the answer.
qreal Drawing::stepHeadWidth(const Worksheet::Task &task) const
{
    return pt(24) + metrics(taskFont).horizontalAdvance(task.text) + pt(16)
        + metrics(bodyFont).horizontalAdvance(QStringLiteral("→")) + metrics(answerFont).horizontalAdvance(task.answer);
}

QList<StepBlock> Drawing::stepBlocks() const
{
    QList<StepBlock> blocks;
    for (const Worksheet::Task &task : tasks) {
        StepBlock block;
        block.task = task.number - 1;
        block.lines = Worksheet::stepLines(task.value, sheet.boundedSettings());
        blocks.append(block);
    }
    return blocks;
}

// Every head line whole, and every word of a step on the width of a column.
bool Drawing::fitsColumn(const QList<StepBlock> &blocks, qreal columnWidth) const
{
    const qreal indent = pt(24);
    const QFontMetricsF stepMetrics = metrics(stepFont);
    for (const StepBlock &block : blocks) {
        if (stepHeadWidth(tasks[block.task]) > columnWidth)
            return false;
        for (const QString &line : block.lines) {
            for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (indent + stepMetrics.horizontalAdvance(word) > columnWidth)
                    return false;
            }
        }
    }
    return true;
}

// Each task's steps together in one column of one page.
StepLayout Drawing::stepPages(QList<StepBlock> blocks, int columns, qreal firstTop, qreal laterTop) const
{
    const qreal indent = pt(24);
    const qreal columnGap = pt(18);
    const qreal bottom = area.height() - footerHeight();
    const qreal headLine = metrics(answerFont).lineSpacing();

    StepLayout layout;
    layout.columnWidth = (area.width() - (columns - 1) * columnGap) / columns;
    layout.pages.append(StepPage());
    int column = 0;
    qreal top = firstTop;
    for (StepBlock &block : blocks) {
        block.height = headLine + pt(8);
        for (const QString &line : std::as_const(block.lines))
            block.height += wrappedHeight(stepFont, line, layout.columnWidth - indent);
        const bool columnStarted = top > (layout.pages.size() == 1 ? firstTop : laterTop);
        if (top + block.height > bottom && columnStarted) {
            if (++column == columns) {
                layout.pages.append(StepPage());
                column = 0;
            }
            top = layout.pages.size() == 1 ? firstTop : laterTop;
        }
        block.x = column * (layout.columnWidth + columnGap);
        block.top = top;
        top += block.height;
        layout.pages.last().blocks.append(block);
    }
    return layout;
}

// Two columns where the steps fit them and take fewer pages so, their long
// lines wrapped; one otherwise.
StepLayout Drawing::stepLayout(qreal firstTop, qreal laterTop) const
{
    const QList<StepBlock> blocks = stepBlocks();
    const StepLayout single = stepPages(blocks, 1, firstTop, laterTop);
    const StepLayout halves = stepPages(blocks, 2, firstTop, laterTop);
    if (fitsColumn(blocks, halves.columnWidth) && halves.pages.size() < single.pages.size())
        return halves;
    return single;
}

void Drawing::newPage()
{
    if (pageStarted)
        writer.newPage();
    pageStarted = true;
}

qreal Drawing::drawTitle(const QString &text)
{
    painter.setFont(titleFont);
    const qreal height = wrappedHeight(titleFont, text, area.width());
    painter.drawText(QRectF(0, 0, area.width(), height), Qt::TextWordWrap, text);
    return height + pt(10);
}

qreal Drawing::drawRunningHeader(const QString &text)
{
    painter.setFont(headFont);
    const QFontMetricsF font = metrics(headFont);
    painter.drawText(QPointF(0, font.ascent()), font.elidedText(text, Qt::ElideRight, area.width()));
    const qreal rule = font.lineSpacing() + pt(4);
    painter.setPen(QPen(Qt::black, pt(0.5)));
    painter.drawLine(QPointF(0, rule), QPointF(area.width(), rule));
    return runningHeaderHeight();
}

// Name, date and score, each a label followed by a line to write on.
qreal Drawing::drawFields(qreal top)
{
    painter.setFont(bodyFont);
    const QFontMetricsF font = metrics(bodyFont);
    const qreal baseline = top + font.lineSpacing();
    const qreal gap = pt(6);
    const qreal spacing = pt(18);
    const QString outOf = tr("/ %1").arg(tasks.size());
    struct Field
    {
        QString label;
        qreal share;
        QString after;
        QString filledIn;
    };
    const Field fields[] = {
        { tr("Name:"), 0.5, QString(), pupil },
        { tr("Date:"), 0.25, QString(), QString() },
        { tr("Score:"), 0.25, outOf, QString() },
    };
    painter.setPen(QPen(Qt::black, pt(0.6)));
    const qreal width = area.width() - 2 * spacing;
    qreal x = 0;
    for (const Field &field : fields) {
        const qreal end = x + width * field.share;
        painter.drawText(QPointF(x, baseline), field.label);
        const qreal lineStart = x + font.horizontalAdvance(field.label) + gap;
        qreal lineEnd = end;
        if (!field.after.isEmpty()) {
            lineEnd = end - font.horizontalAdvance(field.after) - gap;
            painter.drawText(QPointF(lineEnd + gap, baseline), field.after);
        }
        painter.drawLine(QPointF(lineStart, baseline + pt(2)), QPointF(qMax(lineStart, lineEnd), baseline + pt(2)));
        if (!field.filledIn.isEmpty()) {
            const qreal room = qMax(qreal(0), lineEnd - lineStart - gap);
            const QString shown = font.elidedText(field.filledIn, Qt::ElideRight, room);
            painter.drawText(QPointF(lineStart + gap / 2, baseline), shown);
        }
        x = end + spacing;
    }
    return font.lineSpacing() * 1.6 + pt(10);
}

qreal Drawing::drawInstructions(qreal top)
{
    painter.setFont(bodyFont);
    painter.setPen(Qt::black);
    for (const QString &line : sheet.instructions()) {
        const qreal height = wrappedHeight(bodyFont, line, area.width());
        painter.drawText(QRectF(0, top, area.width(), height), Qt::TextWordWrap, line);
        top += height;
    }
    return top;
}

void Drawing::drawGrid(const GridPage &page, const Cell &cell, bool forKey)
{
    const QFontMetricsF numbers = metrics(bodyFont);
    const QFontMetricsF digits = metrics(taskFont);
    const qreal columnGap = (area.width() - cell.columns * cell.columnWidth) / qMax(1, cell.columns - 1);
    for (int i = 0; i < page.count; ++i) {
        const Worksheet::Task &task = tasks[page.first + i];
        const qreal x = (i / page.rows) * (cell.columnWidth + columnGap);
        const qreal rowTop = page.top + (i % page.rows) * page.pitch;
        const QRectF box(x + cell.boxX, rowTop + cell.boxTop, cell.boxWidth, cell.boxHeight);
        // The digits sit in the middle of the box's height, or on a line of
        // their own above it, the number on their line.
        const qreal baseline
            = cell.stacked ? rowTop + digits.ascent() : box.center().y() + (digits.ascent() - digits.descent()) / 2;
        painter.setPen(Qt::black);
        painter.setFont(bodyFont);
        const QString number = QStringLiteral("%1.").arg(task.number);
        painter.drawText(QPointF(x + cell.numberWidth - numbers.horizontalAdvance(number), baseline), number);
        painter.setFont(taskFont);
        painter.drawText(QPointF(x + cell.taskX, baseline), task.text);
        if (forKey) {
            painter.setFont(answerFont);
            painter.drawText(QPointF(box.left(), baseline), task.answer);
        } else {
            painter.setPen(QPen(Qt::black, pt(0.7)));
            painter.drawRect(box);
        }
    }
}

void Drawing::drawSteps(const StepPage &page, qreal columnWidth)
{
    const qreal indent = pt(24);
    const QFontMetricsF head = metrics(answerFont);
    const QFontMetricsF numbers = metrics(bodyFont);
    const QFontMetricsF digits = metrics(taskFont);
    painter.setPen(Qt::black);
    for (const StepBlock &block : page.blocks) {
        const Worksheet::Task &task = tasks[block.task];
        const qreal x = block.x;
        const qreal baseline = block.top + head.ascent();
        painter.setFont(bodyFont);
        painter.drawText(QPointF(x, baseline), QStringLiteral("%1.").arg(task.number));
        painter.setFont(taskFont);
        painter.drawText(QPointF(x + indent, baseline), task.text);
        const qreal arrowX = x + indent + digits.horizontalAdvance(task.text) + pt(8);
        painter.setFont(bodyFont);
        const QString arrow = QStringLiteral("→");
        painter.drawText(QPointF(arrowX, baseline), arrow);
        painter.setFont(answerFont);
        painter.drawText(QPointF(arrowX + numbers.horizontalAdvance(arrow) + pt(8), baseline), task.answer);
        qreal y = block.top + head.lineSpacing() + pt(2);
        painter.setFont(stepFont);
        for (const QString &line : block.lines) {
            const qreal height = wrappedHeight(stepFont, line, columnWidth - indent);
            painter.drawText(QRectF(x + indent, y, columnWidth - indent, height), Qt::TextWordWrap, line);
            y += height;
        }
    }
}

// The settings and the seed, and under them, on the right, the page.
void Drawing::drawFooter(const QString &pageText)
{
    const QFontMetricsF font = metrics(footerFont);
    const qreal textHeight = wrappedHeight(footerFont, sheet.footer(), area.width());
    const qreal top = area.height() - textHeight - font.lineSpacing();
    painter.setPen(QPen(Qt::black, pt(0.5)));
    painter.drawLine(QPointF(0, top - pt(4)), QPointF(area.width(), top - pt(4)));
    painter.setFont(footerFont);
    painter.drawText(QRectF(0, top, area.width(), textHeight), Qt::TextWordWrap, sheet.footer());
    painter.drawText(
        QPointF(area.width() - font.horizontalAdvance(pageText), top + textHeight + font.ascent()), pageText);
}

void Drawing::take(const Part &part)
{
    sheet = part.sheet;
    tasks = sheet.tasks();
    title = sheet.shownTitle();
    pupil = part.name;
}

// The pages of tasks; how many.
int Drawing::drawSheet()
{
    const Grid sheetLayout = sheetGrid(firstHeaderHeight());
    const Cell &sheetCell = sheetLayout.cell;
    const QList<GridPage> &sheetPages = sheetLayout.pages;
    const int count = int(sheetPages.size());
    // A page that comes loose from a pupil's first still says whose it is.
    const QString runningHeader = pupil.isEmpty() ? title : title + QStringLiteral(" · ") + pupil;
    for (qsizetype i = 0; i < sheetPages.size(); ++i) {
        const GridPage &page = sheetPages[i];
        newPage();
        if (i == 0) {
            qreal top = drawTitle(title);
            top += drawFields(top);
            drawInstructions(top);
        } else {
            drawRunningHeader(runningHeader);
        }
        drawGrid(page, sheetCell, false);
        drawFooter(tr("Page %1 of %2").arg(i + 1).arg(count));
    }
    return count;
}

// The pages of the key, if any; how many.
int Drawing::drawKey()
{
    const QString keyTitle
        = pupil.isEmpty() ? tr("Key: %1").arg(title) : tr("Key: %1 · seed %2").arg(pupil).arg(sheet.seed);
    const qreal keyTop = wrappedHeight(titleFont, keyTitle, area.width()) + pt(14);
    int count = 0;
    if (sheet.key == Worksheet::Key::Answers) {
        const Grid keyLayout = keyGrid(keyTop);
        const Cell &keyCell = keyLayout.cell;
        const QList<GridPage> &keyPages = keyLayout.pages;
        count = int(keyPages.size());
        for (qsizetype i = 0; i < keyPages.size(); ++i) {
            newPage();
            if (i == 0)
                drawTitle(keyTitle);
            else
                drawRunningHeader(keyTitle);
            drawGrid(keyPages[i], keyCell, true);
            drawFooter(tr("Key, page %1 of %2").arg(i + 1).arg(count));
        }
    } else if (sheet.key == Worksheet::Key::Steps) {
        const StepLayout key = stepLayout(keyTop + pt(4), runningHeaderHeight());
        count = int(key.pages.size());
        for (qsizetype i = 0; i < key.pages.size(); ++i) {
            newPage();
            if (i == 0)
                drawTitle(keyTitle);
            else
                drawRunningHeader(keyTitle);
            drawSteps(key.pages[i], key.columnWidth);
            drawFooter(tr("Key, page %1 of %2").arg(i + 1).arg(count));
        }
    }
    return count;
}

// Every sheet, then every part of the key, in the order of the parts.
WorksheetPdf::Pages Drawing::draw()
{
    WorksheetPdf::Pages counts;
    if (!painter.begin(&writer))
        return counts;
    for (const Part &part : parts) {
        take(part);
        counts.sheet += drawSheet();
    }
    for (const Part &part : parts) {
        take(part);
        counts.key += drawKey();
    }
    painter.end();
    return counts;
}

} // namespace

QByteArray WorksheetPdf::render(const Worksheet &sheet, Pages *pages)
{
    return render(sheet, {}, pages);
}

QByteArray WorksheetPdf::render(const Worksheet &sheet, const QList<ClassList::Pupil> &pupils, Pages *pages)
{
    QList<Part> parts;
    if (pupils.isEmpty())
        parts.append({ sheet, QString() });
    for (const ClassList::Pupil &pupil : pupils) {
        Part part { sheet, pupil.name };
        part.sheet.seed = pupil.seed;
        parts.append(part);
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageSize(QPageSize(sheet.paper == Worksheet::Paper::Letter ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
            QPageLayout::Millimeter);
        writer.setTitle(sheet.shownTitle());
        writer.setCreator(QStringLiteral("Radixia %1").arg(QStringLiteral(RADIXIA_VERSION)));
        Drawing drawing(writer, parts);
        const Pages drawn = drawing.draw();
        if (pages)
            *pages = drawn;
    }
    return pdf;
}

WorksheetPdf::Saved WorksheetPdf::save(const Worksheet &sheet, const QString &file)
{
    Pages pages;
    const QByteArray pdf = render(sheet, &pages);
    Saved saved = write(pdf, file);
    saved.pages = pages;
    return saved;
}

WorksheetPdf::Saved WorksheetPdf::saveClass(
    const Worksheet &sheet, const QList<ClassList::Pupil> &pupils, const QString &file)
{
    Pages pages;
    const QByteArray pdf = render(sheet, pupils, &pages);
    Saved saved = writeClass(pdf, ClassList::marksCsv(pupils, sheet.taskCount), file);
    saved.pages = pages;
    return saved;
}

WorksheetPdf::Saved WorksheetPdf::writeClass(const QByteArray &pdf, const QByteArray &marksCsv, const QString &file)
{
    const QString marks = ClassList::marksFile(file);
    // Checked first, so that a place the marks cannot go leaves the PDF's as it was, too.
    if (CheckedFile::somethingAt(marks) && !QFileInfo(marks).isFile()) {
        Saved refused;
        refused.reason = tr("%1 stands where the marks go, and is not a file").arg(QDir::toNativeSeparators(marks));
        return refused;
    }
    Saved saved = write(pdf, file);
    if (!saved.written)
        return saved;
    const Saved marked = write(marksCsv, marks);
    if (!marked.written) {
        saved.written = false;
        saved.reason = marked.reason;
        saved.marksUnwritten = marks;
    }
    return saved;
}

WorksheetPdf::Saved WorksheetPdf::write(const QByteArray &pdf, const QString &file)
{
    Saved saved;
    if (pdf.isEmpty()) {
        saved.reason = tr("the PDF could not be drawn");
        return saved;
    }
    const SavedFile::Result result = SavedFile::write(file, pdf);
    // A PDF in place whose folder could not be synced is there to print all the same.
    saved.written = result.outcome == SavedFile::Outcome::Written || result.outcome == SavedFile::Outcome::NotSynced;
    switch (result.outcome) {
    case SavedFile::Outcome::Written:
    case SavedFile::Outcome::NotSynced:
        break;
    case SavedFile::Outcome::NotAFile:
        saved.reason = tr("it is not a regular file");
        break;
    case SavedFile::Outcome::LinkOfOther:
    case SavedFile::Outcome::NotWritten:
        saved.reason = result.error ? QString::fromLocal8Bit(std::strerror(result.error)) : result.reason;
        break;
    }
    return saved;
}
