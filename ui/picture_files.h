#pragma once

#include <QString>

#include <string_view>

// Where the windows read their pictures: the program's resources, unless the platform brings
// them in as files while the game runs (the page fetches them, web/page_pictures.h) into a
// folder it names before the first window is drawn.
QString picture_path(std::string_view file);
QString picture_folder();
void set_picture_folder(const QString& folder);
