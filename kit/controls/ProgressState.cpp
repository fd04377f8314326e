/*
 * Keeps a progress bar's range, position and step, clamping each position into the range; each
 * setter returns what the matching control message returns, so the control can answer without the
 * message.
 */
#include "kit/controls/ProgressState.h"

namespace kit {

int ProgressState::Clamp(int pos) const
{
    if (pos < m_low)
        return m_low;
    if (pos > m_high)
        return m_high;
    return pos;
}

int ProgressState::SetPos(int pos)
{
    const int previous = m_pos;
    m_pos = Clamp(pos);
    return previous;
}

int ProgressState::DeltaPos(int delta)
{
    return SetPos(m_pos + delta);
}

int ProgressState::StepIt()
{
    const int previous = m_pos;
    int next = m_pos + m_step;
    // Past an end it wraps by the overshoot: range 0 to 100, position 95, step 10 gives 105, which
    // becomes 5.
    if (next > m_high)
        next = m_low + (next - m_high);
    else if (next < m_low)
        next = m_high - (m_low - next);
    m_pos = Clamp(next);
    return previous;
}

int ProgressState::SetStep(int step)
{
    const int previous = m_step;
    m_step = step;
    return previous;
}

long ProgressState::SetRange(int low, int high)
{
    // Packs the old range with each end cut to 16 bits: low 0, high 100 gives 0x00640000.
    const long previous = static_cast<long>((static_cast<unsigned>(m_low) & 0xFFFF) |
                                            ((static_cast<unsigned>(m_high) & 0xFFFF) << 16));
    m_low = low;
    m_high = high;
    m_pos = Clamp(m_pos);
    return previous;
}

}  // namespace kit
