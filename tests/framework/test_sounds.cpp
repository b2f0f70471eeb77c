// The three cue clips compiled into the program: PCM WAVE, mono, with the formats and lengths of
// the cue table.
#include "framework/CuePlayer.h"
#include "framework/QtPlatform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QLibrary>
#include <QMediaDevices>
#include <QSet>
#include <QTest>
#include <QtEndian>
#include <memory>

using namespace kelvra;

// Cue needs a declared metatype to serve as a QTest data column.
Q_DECLARE_METATYPE(kelvra::Cue)

namespace {

// These are fields of the "fmt " chunk plus the size of the "data" chunk. valid is set only once a
// "data" chunk follows a "fmt " chunk.
struct WaveFormat {
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    quint32 dataBytes = 0;
    bool valid = false;
};

// Walks the RIFF chunks; a clip without "fmt " and "data" chunks stays invalid.
WaveFormat readWave(const QByteArray& bytes) {
    WaveFormat wave;
    // A RIFF header is 12 bytes: "RIFF", a 4-byte size, then "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wave;
    bool haveFormat = false;
    qsizetype pos = 12;
    // Each chunk starts with an 8-byte header: a 4-byte id and a little-endian 32-bit body size.
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const char* body = bytes.constData() + pos + 8;
        // A chunk that claims more bytes than remain ends the walk with wave still invalid.
        if (pos + 8 + qsizetype(size) > bytes.size())
            return wave;
        // The offsets in the first 16 bytes of "fmt ": format tag at 0, channels at 2, sample rate
        // at 4 and bits per sample at 14. Bytes 8 to 13 hold the byte rate and block align, which
        // are not read.
        if (id == "fmt " && size >= 16) {
            wave.format = qFromLittleEndian<quint16>(body);
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.rate = qFromLittleEndian<quint32>(body + 4);
            wave.bits = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            wave.dataBytes = size;
            // A "data" chunk that comes before any "fmt " chunk yields an invalid result.
            wave.valid = haveFormat;
            return wave;
        }
        // Chunk bodies are padded to an even length, so a 5-byte body moves pos on by 8 + 5 + 1 =
        // 14.
        pos += 8 + size + (size & 1);
    }
    return wave;
}

} // namespace

class TestSounds : public QObject {
    Q_OBJECT
private slots:
    void clipFormat_data();
    void clipFormat();
    void clipsAreDistinct();
    void cuesNeverOpenAWindow();
    void soundModuleOffersThePlayer();
    void cuesThroughTheBuiltModuleNeverOpenAWindow();
};

// Each row gives the sample rate, bits per sample and length in seconds that the compiled clip of
// that cue must have.
void TestSounds::clipFormat_data() {
    QTest::addColumn<Cue>("cue");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("seconds");
    QTest::newRow("errsound") << Cue::Error << 16000 << 16 << 0.58;
    QTest::newRow("donesound") << Cue::Done << 22050 << 16 << 0.49;
    QTest::newRow("clearsound") << Cue::Clear << 22050 << 8 << 0.22;
}

void TestSounds::clipFormat() {
    QFETCH(Cue, cue);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(double, seconds);
    QFile clip(QtPlatform::cueResource(cue));
    QVERIFY2(clip.open(QIODevice::ReadOnly), qPrintable(clip.fileName()));
    const WaveFormat wave = readWave(clip.readAll());
    QVERIFY(wave.valid);
    QCOMPARE(wave.format, quint16(1)); // PCM
    QCOMPARE(wave.channels, quint16(1));
    QCOMPARE(int(wave.rate), rate);
    QCOMPARE(int(wave.bits), bits);
    // The clips are mono, so bytes per second are rate × bits / 8. At 16000 Hz and 16 bits that is
    // 32000, so about 18560 data bytes give 0.58 s, within 0.01 s.
    const double length = double(wave.dataBytes) / (double(rate) * bits / 8);
    QVERIFY2(qAbs(length - seconds) <= 0.01, qPrintable(QString::number(length)));
}

void TestSounds::clipsAreDistinct() {
    // The set merges identical byte arrays, so a size of 3 means no two cues share the same clip
    // bytes.
    QSet<QByteArray> contents;
    for (Cue cue : {Cue::Error, Cue::Done, Cue::Clear}) {
        QFile clip(QtPlatform::cueResource(cue));
        QVERIFY(clip.open(QIODevice::ReadOnly));
        contents.insert(clip.readAll());
    }
    QCOMPARE(contents.size(), 3);
}

// Whether or not the machine has an audio output, a cue returns at once and shows nothing.
void TestSounds::cuesNeverOpenAWindow() {
    QtPlatform desktop;
    // Error appears twice, so replaying a cue that has already played is covered too.
    for (Cue cue : {Cue::Error, Cue::Done, Cue::Clear, Cue::Error})
        desktop.playCue(cue);
    // Running queued events lets any deferred work from playCue happen before the window check.
    QCoreApplication::processEvents();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The module Kelvra loads at its first cue exports the player's entry point; without an audio
// output it makes no player, with one a player of the three clips.
void TestSounds::soundModuleOffersThePlayer() {
    // BUILT_SOUND_MODULE is the path of the module in the build tree, given as a macro.
    QLibrary module(QStringLiteral(BUILT_SOUND_MODULE));
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    // The entry point is looked up by kCreateCuePlayerSymbol and cast to the function type that
    // CuePlayer.h declares.
    const auto create = reinterpret_cast<CreateCuePlayerFunction>(module.resolve(kCreateCuePlayerSymbol));
    QVERIFY(create);
    QObject owner;
    std::unique_ptr<CuePlayer> player(create(&owner, {QtPlatform::cueResource(Cue::Error)}));
    // A player must exist exactly when the machine has a default audio output.
    QCOMPARE(player != nullptr, !QMediaDevices::defaultAudioOutput().isNull());
    // With a null owner, the entry point must return no player, even where an audio output exists.
    QVERIFY(!create(nullptr, {QtPlatform::cueResource(Cue::Error)}));
}

void TestSounds::cuesThroughTheBuiltModuleNeverOpenAWindow() {
    // Given the module path, QtPlatform plays cues through that built module.
    QtPlatform desktop{QStringLiteral(BUILT_SOUND_MODULE)};
    for (Cue cue : {Cue::Done, Cue::Error, Cue::Clear})
        desktop.playCue(cue);
    QCoreApplication::processEvents();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// QTEST_MAIN makes a QApplication, which the topLevelWidgets() checks need.
QTEST_MAIN(TestSounds)
#include "test_sounds.moc"
