#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

namespace tarvoline::test {

namespace {

// How far a pixel's channels may stray before it counts as different: another version of the
// renderer smooths edges a little differently, an edited drawing changes whole areas.
constexpr int kChannelTolerance = 32;

int ChangedPixels(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int channels[][2] = {{qRed(p), qRed(q)},
                                       {qGreen(p), qGreen(q)},
                                       {qBlue(p), qBlue(q)},
                                       {qAlpha(p), qAlpha(q)}};
            for (const auto& channel : channels) {
                if (std::abs(channel[0] - channel[1]) > kChannelTolerance) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return changed;
}

}  // namespace

// The icon's PNGs are what its drawing renders to, at every size the program and the icon theme
// use, so that the drawing stays their one source (scripts/make-icons.sh renders them).
class IconsTest : public QObject {
    Q_OBJECT

  private slots:
    void pngIsTheRenderedDrawing_data() {
        QTest::addColumn<int>("size");
        for (const int size : {TARVOLINE_ICON_SIZES}) {
            QTest::addRow("%d", size) << size;
        }
    }

    void pngIsTheRenderedDrawing() {
        QFETCH(int, size);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString rendered = scratch.filePath(QStringLiteral("rendered.png"));
        QProcess render;
        render.start(QStringLiteral(TARVOLINE_RSVG_CONVERT),
                     {QStringLiteral("--width"), QString::number(size), QStringLiteral("--height"),
                      QString::number(size), QStringLiteral("--output"), rendered,
                      QStringLiteral(TARVOLINE_ICON_DIR "/tarvoline.svg")});
        QVERIFY(render.waitForFinished());
        QCOMPARE(render.exitCode(), 0);

        const QImage committed =
            QImage(QStringLiteral(TARVOLINE_ICON_DIR "/tarvoline-%1.png").arg(size))
                .convertToFormat(QImage::Format_ARGB32);
        const QImage drawing = QImage(rendered).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(committed.size(), QSize(size, size));
        QCOMPARE(drawing.size(), QSize(size, size));
        const int changed = ChangedPixels(committed, drawing);
        QVERIFY2(
            changed <= size * size / 100,
            qPrintable(QStringLiteral("%1 pixels differ; run scripts/make-icons.sh").arg(changed)));
    }
};

}  // namespace tarvoline::test

QTEST_GUILESS_MAIN(tarvoline::test::IconsTest)
#include "IconsTest.moc"
