// SPDX-License-Identifier: GPL-3.0-or-later
// Another program appends sections to the preset file, without taking its
// lock, while Save As follows Save As: how many of its sections are gone at
// the end, with the preset store's save and with a plain QSettings save of
// the same change. The other program either writes at once after opening the
// file, as echo >> does, or up to 30 ms later, as a script that opens the
// file and then works out what to write.
//
//   bench_appendattack [--saves N]
#include "benchsupport.h"
#include "platformfiles.h"
#include "presetstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

struct Losses
{
    int written = 0;
    int lost = 0;
    // Saves that gave up on a file that never stopped changing.
    int inUse = 0;
};

Losses attack(bool plainQSettings, int laterMs, int saves)
{
    QTemporaryDir root;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
    const QString file = PresetStore::path();
    Bench::writePresetFile(file, 100);
    std::atomic<bool> stop { false };
    int inUse = 0;
    QList<QByteArray> written;
    std::thread other([&] {
        const QByteArray name = QFile::encodeName(file);
        for (int n = 0; !stop; ++n) {
            const QByteArray section = "[Note" + QByteArray::number(n) + "]\nvalue=" + QByteArray::number(n) + '\n';
            const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (fd < 0)
                continue;
            if (laterMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(laterMs)));
            if (::write(fd, section.constData(), size_t(section.size())) == section.size())
                written.append("[Note" + QByteArray::number(n) + "]\n");
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(60 + QRandomGenerator::global()->bounded(60)));
        }
    });
    for (int i = 0; i < saves; ++i) {
        DrillSettings settings;
        settings.rangeMax = 300 + i % 1000;
        const QString preset = QStringLiteral("Preset %1").arg(i % 20);
        if (plainQSettings) {
            QSettings plain(file, QSettings::IniFormat);
            plain.setValue(preset + QStringLiteral("/rangeMax"), settings.rangeMax);
            plain.sync();
        } else {
            inUse += PresetStore::instance()->save(preset, settings).outcome == PresetStore::Outcome::InUse ? 1 : 0;
        }
    }
    stop = true;
    other.join();
    QFile result(file);
    const QByteArray after = result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
    Losses losses;
    losses.inUse = inUse;
    losses.written = int(written.size());
    for (const QByteArray &section : std::as_const(written))
        losses.lost += after.contains(section) ? 0 : 1;
    return losses;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int saves = 2000;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--saves")); at >= 0 && at + 1 < arguments.size())
        saves = arguments[at + 1].toInt();
    std::printf("%d saves of 100 presets; names exchanged: %s\n", saves, PlatformFiles::canExchange() ? "yes" : "no");
    for (const int laterMs : { 0, 30 }) {
        for (const bool plain : { true, false }) {
            const Losses losses = attack(plain, laterMs, saves);
            std::printf("%-21s writer %-24s %3d of %3d sections lost, %d saves given up\n",
                plain ? "plain QSettings save," : "Radixia's save,",
                laterMs ? "writing up to 30 ms late:" : "writing at once:", losses.lost, losses.written, losses.inUse);
        }
    }
    return 0;
}
