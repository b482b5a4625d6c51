#pragma once

namespace tolve {

// The process's resident memory in kilobytes, or -1 where the system does
// not tell.
long long residentKilobytes();

} // namespace tolve
