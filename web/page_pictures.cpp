#include "web/page_pictures.h"

#include "core/levels.h"
#include "core/picture_scale.h"
#include "core/screens.h"
#include "ui/level_window.h"
#include "ui/picture_files.h"
#include "ui/twips.h"
#include "web/view_fit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSize>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// In the module's own file system, where nothing else lives.
const QString folder = QStringLiteral("/pictures");

PagePictures* page_pictures = nullptr;

// Each picture with the size of the window that shows it, in the order the game shows them:
// level 1, the game-over screen a time-out leads to, then the levels after it and the victory
// screen.
std::vector<std::pair<std::string_view, QSize>> pictures_in_order(Arrangement arrangement)
{
    const QSize level_window = level_window_size(arrangement);
    std::vector<std::pair<std::string_view, QSize>> pictures;
    for (const LevelRecord& record : levels()) {
        pictures.emplace_back(record.left_picture, level_window);
        pictures.emplace_back(record.right_picture, level_window);
        if (record.number == 1)
            pictures.emplace_back(screen::game_over.picture, twips_rect(screen::game_over.client_area).size());
    }
    pictures.emplace_back(screen::victory.picture, twips_rect(screen::victory.client_area).size());
    return pictures;
}

// The page's side, in page_pictures.js: fetches the files named, one after another, from the
// next frame on.
EM_JS(void, fetch_page_pictures, (const char* files), {
    if (Module.fetchPictures)
        Module.fetchPictures(UTF8ToString(files).split('\n'));
});

EM_JS(void, tell_page_pictures_missing, (bool missing), {
    if (Module.picturesMissing)
        Module.picturesMissing(missing);
});

bool picture_from_page(const std::string& file, const emscripten::val& bytes)
{
    if (page_pictures == nullptr)
        return false;
    const std::vector<char> data = emscripten::convertJSArrayToNumberVector<char>(bytes);
    return page_pictures->arrived(QString::fromStdString(file),
                                  QByteArray(data.data(), static_cast<qsizetype>(data.size())));
}

// The pictures a window of the game shows.
std::vector<std::string_view> pictures_of(const QWidget& window)
{
    if (const auto* level = qobject_cast<const LevelWindow*>(&window))
        return {level->level().record().left_picture, level->level().record().right_picture};
    for (const ScreenRecord* screen : screen::all) {
        if (window.objectName() == QLatin1String(screen->name.data(), static_cast<qsizetype>(screen->name.size()))
            && !screen->picture.empty())
            return {screen->picture};
    }
    return {};
}

bool is_here(std::string_view picture)
{
    for (const int scale : {1, double_scale}) {
        if (QFile::exists(folder + u'/' + QString::fromStdString(picture_file(picture, scale))))
            return true;
    }
    return false;
}

}  // namespace

EMSCRIPTEN_BINDINGS(page_pictures)
{
    emscripten::function("pictureArrived", &picture_from_page);
}

PagePictures::PagePictures(const ViewFit& fit)
    : fit_(fit)
{
    page_pictures = this;
    QDir().mkpath(folder);
    set_picture_folder(folder);
    // A new view may need the other painting of some; once the title has been drawn, that is.
    // Another window in view may lack its pictures.
    connect(&fit, &ViewFit::refitted, this, [this] {
        if (!asked_.empty())
            fetch();
        tell_whether_missing();
    });
    // A zoomed picture may need the larger painting.
    connect(&PictureArrivals::instance(), &PictureArrivals::missing, this, [this](const QString& file) {
        if (!asked_.empty())
            ask({file.toStdString()});
    });
}

PagePictures::~PagePictures()
{
    page_pictures = nullptr;
}

void PagePictures::fetch()
{
    std::vector<std::string> files;
    for (const auto& [name, window] : pictures_in_order(fit_.arrangement()))
        files.push_back(picture_file(name, painting_for_ratio(fit_.ratio_for(window))));
    ask(files);
}

void PagePictures::ask(const std::vector<std::string>& files)
{
    std::string list;
    for (const std::string& file : files) {
        if (asked_.insert(file).second)
            list += file + '\n';
    }
    if (list.empty())
        return;
    list.pop_back();
    fetch_page_pictures(list.c_str());
}

bool PagePictures::arrived(const QString& file, const QByteArray& bytes)
{
    // A picture that does not decode is as good as none: the page fetches it again.
    if (QImage image; !image.loadFromData(bytes))
        return false;
    QFile out(folder + u'/' + file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        qWarning("%s: not kept: %s", qPrintable(file), qPrintable(out.errorString()));
        return false;
    }
    out.close();
    picture_arrived(file);
    tell_whether_missing();
    return true;
}

void PagePictures::tell_whether_missing()
{
    const QWidget* window = fit_.in_view();
    bool missing = false;
    if (window != nullptr) {
        for (std::string_view picture : pictures_of(*window))
            missing = missing || !is_here(picture);
    }
    if (missing != told_missing_) {
        told_missing_ = missing;
        tell_page_pictures_missing(missing);
    }
}
