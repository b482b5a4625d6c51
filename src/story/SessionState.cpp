/*
 * Resolves a page's look value by value, the story's override before the setting.
 */
#include "story/SessionState.h"

#include "base/Settings.h"

namespace tolve {

StoryLook lookOf(const Settings& settings, const StoryOverrides& overrides)
{
    // An override of false still beats a setting of true; the order must match StoryLook's fields.
    return { overrides.fontName.value_or(settings.fontName), overrides.fontSize.value_or(settings.fontSize),
        overrides.centered.value_or(settings.centered), overrides.color256.value_or(settings.color256) };
}

} // namespace tolve
