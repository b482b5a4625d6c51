// Compiled as if it were a source of the library its target links: the header
// it names is found only where that library declares the layer holding it.
#include TOLVE_PROBE_HEADER

namespace tolve {

int tolveLayerProbe()
{
    return 0;
}

} // namespace tolve
