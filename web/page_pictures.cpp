#include "web/page_pictures.h"

#include "core/levels.h"
#include "core/picture_scale.h"
#include "core/screens.h"
#include "ui/picture_files.h"
#include "web/view_fit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

namespace {

// In the module's own file system, where nothing else lives.
const QString folder = QStringLiteral("/pictures");

PagePictures* page_pictures = nullptr;

// The order the game shows them in: level 1, the game-over screen a time-out leads to, then the
// levels after it and the victory screen.
std::vector<std::string_view> pictures_in_order()
{
    std::vector<std::string_view> names;
    for (const LevelRecord& record : levels()) {
        names.insert(names.end(), {record.left_picture, record.right_picture});
        if (record.number == 1)
            names.push_back(screen::game_over.picture);
    }
    names.push_back(screen::victory.picture);
    return names;
}

// The page's side, in page_pictures.js: fetches the files named, one after another, from the
// next frame on.
EM_JS(void, fetch_page_pictures, (const char* files), {
    if (Module.fetchPictures)
        Module.fetchPictures(UTF8ToString(files).split('\n'));
});

void picture_from_page(const std::string& file, const emscripten::val& bytes)
{
    if (page_pictures != nullptr) {
        const std::vector<char> data = emscripten::convertJSArrayToNumberVector<char>(bytes);
        page_pictures->arrived(QString::fromStdString(file),
                               QByteArray(data.data(), static_cast<qsizetype>(data.size())));
    }
}

}  // namespace

EMSCRIPTEN_BINDINGS(page_pictures)
{
    emscripten::function("pictureArrived", &picture_from_page);
}

PagePictures::PagePictures(const ViewFit& fit)
{
    page_pictures = this;
    QDir().mkpath(folder);
    set_picture_folder(folder);
    // A new scale may need the other set; once the title has been drawn, that is.
    connect(&fit, &ViewFit::refitted, this, [this] {
        if (asked_scale_ != 0)
            fetch();
    });
}

PagePictures::~PagePictures()
{
    page_pictures = nullptr;
}

void PagePictures::fetch()
{
    const int scale = painting_for_ratio(QGuiApplication::primaryScreen()->devicePixelRatio());
    if (scale == asked_scale_)
        return;
    asked_scale_ = scale;
    std::string files;
    for (std::string_view name : pictures_in_order())
        files += picture_file(name, scale) + '\n';
    files.pop_back();
    fetch_page_pictures(files.c_str());
}

void PagePictures::arrived(const QString& file, const QByteArray& bytes)
{
    QFile out(folder + u'/' + file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        qWarning("%s: not kept: %s", qPrintable(file), qPrintable(out.errorString()));
        return;
    }
    out.close();
    picture_arrived(file);
}
