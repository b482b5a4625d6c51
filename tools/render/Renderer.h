#pragma once

namespace tolve {

struct RenderOptions;

// Renders the story of the options; the process's exit status.
int runRenderer(const RenderOptions& options);

} // namespace tolve
