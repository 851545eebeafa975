/*
 * Takes the identity strings from the build settings; the header's extern declarations give these
 * constants external linkage.
 */
#include "core/app_identity.h"

#include "build_settings.h"

const char* const app_identity::id = build_settings::game_id;
const char* const app_identity::name = build_settings::game_name;
const char* const app_identity::version = build_settings::game_version;
