#pragma once

#include <QObject>
#include <QString>

#include <string_view>

// Where the windows read their pictures: the program's resources, unless the platform brings
// them in as files while the game runs (the page fetches them, web/page_pictures.h) into a
// folder it names before the first window is drawn.
QString picture_path(std::string_view file);
QString picture_folder();
void set_picture_folder(const QString& folder);

// Where the platform says that a picture has landed in the folder, so that every widget that
// shows it is drawn again (a window's own repaint would leave its children as they were).
class PictureArrivals : public QObject {
    Q_OBJECT
public:
    static PictureArrivals& instance();

Q_SIGNALS:
    void arrived(const QString& file);
    // A widget wanted this painting and it is not there (yet): the platform may fetch it.
    void missing(const QString& file);
};

void picture_arrived(const QString& file);
void picture_missing(const QString& file);
