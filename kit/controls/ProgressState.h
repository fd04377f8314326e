// A progress bar's range and position, kept as the system's control keeps
// them: positions clamp to the range, a new range clamps the position.
#pragma once

namespace kit {

class ProgressState {
public:
    // Each returns what the matching control message returns.
    int SetPos(int pos);          // the previous position
    int DeltaPos(int delta);      // the previous position
    int StepIt();                 // the previous position; wraps past the end
    int SetStep(int step);        // the previous step
    long SetRange(int low, int high);  // the previous range, low word low, high word high

    int Low() const { return m_low; }
    int High() const { return m_high; }
    int Pos() const { return m_pos; }

private:
    int Clamp(int pos) const;

    int m_low = 0;
    int m_high = 100;
    int m_pos = 0;
    int m_step = 10;
};

}  // namespace kit
