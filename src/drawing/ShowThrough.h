#pragma once

namespace tolve {

// Whether what was on the page before a pass can still show through what
// the pass leaves: it drew before it first cleared the page, or it never
// cleared it.
class ShowThrough final {
public:
    void drawing()
    {
        if (!m_cleared)
            m_drewBeforeClearing = true;
    }
    void cleared() { m_cleared = true; }

    bool showsPrevious() const { return m_drewBeforeClearing || !m_cleared; }
    bool drewBeforeClearing() const { return m_drewBeforeClearing; }

private:
    bool m_cleared = false;
    bool m_drewBeforeClearing = false;
};

} // namespace tolve
