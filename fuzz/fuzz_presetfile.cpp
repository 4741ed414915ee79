// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the preset file: each input is written as the preset
// file of a fresh configuration root, a window lists it in its Preset menu,
// every listed preset is loaded, and a drill is started and checked. The
// parser must list the same presets as the menu and, where the input holds
// nothing that Qt's reader would take for a typed value, the names and values
// that Qt reads; saving or deleting one of them must leave every other preset
// with all its keys as Qt reads them. Anything out of its limits afterwards
// aborts, so that libFuzzer keeps the input.
#include "drill.h"
#include "mainwindow.h"
#include "presetini.h"
#include "presetconfdlg.h"
#include "settingsinforce.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A file with thousands of sections makes each input slow without reaching new code.
constexpr int loadsPerInput = 64;

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

[[noreturn]] void fail(const QString &problem)
{
    std::fprintf(stderr, "preset file fuzzer: %s\n", qPrintable(problem));
    std::abort();
}

template<typename T> T *child(QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        fail(QStringLiteral("no %1").arg(name));
    return found;
}

void checkSettings(const char *when)
{
    const int source = PresetConfDlg::getBaseSource();
    const int destination = PresetConfDlg::getBaseDestination();
    const int rangeMin = PresetConfDlg::getRangeMin();
    const int rangeMax = PresetConfDlg::getRangeMax();
    const auto isBase = [](int base) { return base >= Drill::minBase && base <= Drill::maxBase; };
    if (!isBase(source) || !isBase(destination) || rangeMin < 0 || rangeMin > rangeMax
        || rangeMax > Drill::wideFullScale) {
        fail(QStringLiteral("%1: bases %2/%3, range %4..%5")
                 .arg(QLatin1String(when))
                 .arg(source)
                 .arg(destination)
                 .arg(rangeMin)
                 .arg(rangeMax));
    }
}

void checkMenu(MainWindow &window)
{
    const QList<QAction *> entries = child<QActionGroup>(&window, QStringLiteral("presetGroup"))->actions();
    const QList<QAction *> menu = child<QMenu>(&window, QStringLiteral("presetMenu"))->actions();
    if (menu.value(0) != child<QAction>(&window, QStringLiteral("presetAction")))
        fail(QStringLiteral("\"Preset...\" is not the first entry"));
    if (entries.isEmpty() ? menu.size() != 1 : (menu.size() < 2 || !menu[1]->isSeparator() || menu.mid(2) != entries))
        fail(QStringLiteral("the menu and the group differ"));
    for (QAction *entry : entries) {
        if (entry->parent() != &window || entry->text() != entry->data().toString())
            fail(QStringLiteral("entry \"%1\" is not as it was listed").arg(entry->text()));
    }
}

void runDrill(MainWindow &window)
{
    child<QPushButton>(&window, QStringLiteral("startButton"))->click();
    const int base = PresetConfDlg::getBaseSource();
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = child<QLabel>(&window, QStringLiteral("taskLabel%1").arg(row))->text();
        bool read = false;
        const uint value = task.toUInt(&read, base);
        if (!read || value > uint(Drill::wideFullScale))
            fail(QStringLiteral("task \"%1\" is no number in base %2").arg(task).arg(base));
        // Every other row gets the task itself back, which is seldom the right answer.
        child<QLineEdit>(&window, QStringLiteral("answerEdit%1").arg(row))->setText(row % 2 ? task : QString());
    }
    child<QPushButton>(&window, QStringLiteral("checkButton"))->click();
    const QStringList marks = { QStringLiteral("Ok"), QStringLiteral("No"), QStringLiteral("Error") };
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString mark = child<QLabel>(&window, QStringLiteral("resultLabel%1").arg(row))->text();
        if (!marks.contains(mark))
            fail(QStringLiteral("row %1 marked \"%2\"").arg(row).arg(mark));
    }
}

// Every key under each top-level group with its value, as Qt reads bytes, NUL
// read as a line break as this program reads it.
QMap<QString, QSettings::SettingsMap> toolkitPresets(QByteArray bytes)
{
    QTemporaryFile copy;
    bytes.replace('\0', '\n');
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        fail(QStringLiteral("cannot write a copy"));
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    QMap<QString, QSettings::SettingsMap> presets;
    for (const QString &key : settings.allKeys()) {
        if (key.contains(QLatin1Char('/')))
            presets[key.section(QLatin1Char('/'), 0, 0)].insert(key, settings.value(key));
    }
    return presets;
}

// Qt's reader takes a value starting with "@" for a typed one and may read
// anything into it; such inputs are read by the parser alone.
bool toolkitCanRead(const QByteArray &file)
{
    static const QRegularExpression spellsAt(QStringLiteral("@|\\\\[x0-7]"));
    return !spellsAt.match(QString::fromLatin1(file)).hasMatch();
}

void checkChange(const PresetIni::Document &document, const QByteArray &file, const QString &preset, bool saving)
{
    const PresetIni::Entries entries { { QStringLiteral("baseSource"), "16" },
        { QStringLiteral("rangeMax"), "300" } };
    const QByteArray edited = saving ? document.withEntries(preset, entries) : document.withoutPreset(preset);
    QMap<QString, QSettings::SettingsMap> before = toolkitPresets(file);
    QMap<QString, QSettings::SettingsMap> after = toolkitPresets(edited);
    const QSettings::SettingsMap saved = after.take(preset);
    before.remove(preset);
    // Qt reads the keys of a group without a name elsewhere ("/Hex/k" as "Hex/k").
    before.remove(QString());
    after.remove(QString());
    if (before != after || saved.isEmpty() == saving)
        fail(QStringLiteral("%1 \"%2\" changed other presets").arg(saving ? "saving" : "deleting", preset));
    for (const auto &[key, value] : saving ? entries : PresetIni::Entries()) {
        if (saved.value(preset + QLatin1Char('/') + key).toString() != QLatin1String(value))
            fail(QStringLiteral("saving \"%1\" did not set %2").arg(preset, key));
    }
}

void checkParser(const QByteArray &file, const QList<QAction *> &entries)
{
    QStringList listed;
    for (QAction *entry : entries)
        listed << entry->data().toString();
    const PresetIni::Document document(file);
    if (document.presetNames() != listed)
        fail(QStringLiteral("the parser lists other presets than the menu"));
    if (!toolkitCanRead(file))
        return;
    const QMap<QString, QSettings::SettingsMap> presets = toolkitPresets(file);
    if (QStringList(presets.keys()) != listed)
        fail(QStringLiteral("the parser lists other presets than Qt"));
    for (const QSettings::SettingsMap &keys : presets) {
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            const std::optional<QString> ours = document.value(it.key());
            const bool text = it.value().typeId() == QMetaType::QString;
            if (ours ? !text || it.value().toString() != *ours : text)
                fail(QStringLiteral("the parser reads %1 otherwise than Qt").arg(it.key()));
        }
    }
    // An empty name would stand for the whole file.
    QString preset = listed.value(0);
    if (preset.isEmpty())
        preset = QStringLiteral("Hex");
    checkChange(document, file, preset, true);
    checkChange(document, file, preset, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // English texts, whatever the caller's locale, so that the marks read as above.
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    qInstallMessageHandler(quiet);
    static int applicationArgc = 1;
    static char *applicationArgv[] = { (*argv)[0], nullptr };
    Q_UNUSED(argc)
    // Lives as long as the process; libFuzzer ends it with exit().
    new QApplication(applicationArgc, applicationArgv);
    // Fontconfig sets up some of its data at the first use of a font and
    // keeps it where the per-input leak check cannot see it; one window
    // before the first input does that once.
    const char warmUp[] = "[Warm]\nbaseSource=16\n";
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(warmUp), sizeof warmUp - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A fresh root per input: the settings cache could take a rewrite of the
    // same size within the same second for the file it has already read.
    QTemporaryDir root;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
    // Check adds each round to the history in the data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path()));
    QDir(root.path()).mkpath(QStringLiteral("digitrain"));
    QFile file(root.filePath(QStringLiteral("digitrain/config.ini")));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    file.close();
    SettingsInForce::instance()->reset();

    MainWindow window;
    checkMenu(window);
    const QList<QAction *> entries = child<QActionGroup>(&window, QStringLiteral("presetGroup"))->actions();
    checkParser(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), entries);
    for (int i = 0; i < qMin(int(entries.size()), loadsPerInput); ++i) {
        entries[i]->trigger();
        if (PresetConfDlg::getName() != entries[i]->data().toString())
            fail(QStringLiteral("preset \"%1\" not taken").arg(entries[i]->data().toString()));
        checkSettings("after loading");
    }
    runDrill(window);
    checkSettings("after the drill");
    return 0;
}
