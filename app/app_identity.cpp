/*
 * Takes the three identity strings from the build settings and copies them into Qt's
 * application-wide properties, decoding each as Latin-1, so characters outside that set would come
 * out wrong.
 */
#include "app/app_identity.h"

#include "build_settings.h"

#include <QGuiApplication>

const char* const app_identity::id = build_settings::game_id;
const char* const app_identity::name = build_settings::game_name;
const char* const app_identity::version = build_settings::game_version;

void apply_app_identity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(app_identity::name));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(app_identity::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app_identity::id));
}
