/*
 * Builds picture paths from one folder shared by the whole process, and relays arrivals and misses
 * through one shared signal object.
 */
#include "ui/picture_files.h"

namespace {

QString& folder_path()
{
    static QString path = QStringLiteral(":/pictures");
    return path;
}

}  // namespace

QString picture_path(std::string_view file)
{
    // The size is passed because a string_view need not end in a null character.
    return folder_path() + u'/' + QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

QString picture_folder()
{
    return folder_path();
}

void set_picture_folder(const QString& path)
{
    folder_path() = path;
}

PictureArrivals& PictureArrivals::instance()
{
    static PictureArrivals arrivals;
    return arrivals;
}

void picture_arrived(const QString& file)
{
    Q_EMIT PictureArrivals::instance().arrived(file);
}

void picture_missing(const QString& file)
{
    Q_EMIT PictureArrivals::instance().missing(file);
}
