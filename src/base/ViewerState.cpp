#include "base/ViewerState.h"

ViewerState& TheViewerState()
{
    static ViewerState state;
    return state;
}
