#include "app/app_identity.h"

#include <QGuiApplication>

const char* const app_identity::id = GAME_ID;
const char* const app_identity::name = GAME_NAME;
const char* const app_identity::version = GAME_VERSION;

void apply_app_identity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(app_identity::name));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(app_identity::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app_identity::id));
}
