// Paints the six level pictures and the two screen pictures and writes them as JPEG files, each
// at its own size and, from the same drawing code, at twice that size ("name@2x.jpg").
#include "core/levels.h"
#include "core/picture_scale.h"
#include "core/screens.h"
#include "tools/pictures/picture_kit.h"
#include "tools/pictures/scenes.h"
#include "ui/twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Qt's JPEG writer always subsamples chroma 4:2:0; a high quality keeps block noise small.
constexpr int jpeg_quality = 95;

bool write_jpeg(const QImage& image, const QDir& folder, const QString& name)
{
    QImageWriter writer(folder.filePath(name), "jpeg");
    writer.setQuality(jpeg_quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(writer.fileName()),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Common scene once; each side is a copy with every difference painted inside that side's
// hot-spot only, so the two sides are identical everywhere else by construction.
std::array<QImage, 2> level_pictures(const pictures::LevelScene& scene, int scale)
{
    QImage common = pictures::canvas(QSize(picture_width_px, picture_height_px), scale, Qt::white);
    {
        QPainter p(&common);
        p.setRenderHint(QPainter::Antialiasing);
        scene.paint_common(p, scene.level);
    }
    std::array<QImage, 2> sides{common.copy(), common.copy()};
    const LevelRecord& record = level(scene.level);
    for (int side : {left_picture, right_picture}) {
        QPainter p(&sides[static_cast<std::size_t>(side)]);
        p.setRenderHint(QPainter::Antialiasing);
        for (int k = 1; k <= record.difference_count(); ++k) {
            const QRect hot = twips_rect(record.difference(k).hot_spot[static_cast<std::size_t>(side)]);
            p.save();
            p.setClipRect(hot);
            scene.paint_difference(p, k, side, hot);
            p.restore();
        }
    }
    return sides;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER\n");
        return EXIT_FAILURE;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return EXIT_FAILURE;
    }

    using namespace pictures;
    const std::array<LevelScene, level_count> scenes{{
        {1, paint_meadow, paint_meadow_difference},
        {2, paint_beach, paint_beach_difference},
        {3, paint_room, paint_room_difference},
    }};
    bool ok = true;
    for (const int scale : {1, double_scale}) {
        auto file_name = [scale](std::string_view name) {
            return QString::fromStdString(picture_file(name, scale));
        };
        for (const LevelScene& scene : scenes) {
            const auto sides = level_pictures(scene, scale);
            const LevelRecord& record = level(scene.level);
            ok &= write_jpeg(sides[left_picture], folder, file_name(record.left_picture));
            ok &= write_jpeg(sides[right_picture], folder, file_name(record.right_picture));
        }
        ok &= write_jpeg(game_over_picture(scale), folder, file_name(screen::game_over.picture));
        ok &= write_jpeg(victory_picture(scale), folder, file_name(screen::victory.picture));
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
