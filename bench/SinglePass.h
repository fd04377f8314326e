// The floor for the reader: one pass over the file that makes the same data,
// the same records and the same rows in fresh memory, in two steps timed like
// the reader's own. The scan reads the file in 64 KiB chunks and writes every
// kept property's data once into one arena (entry ids as UTF-16 hex, other
// binaries as ANSI text up to their first zero, data cut to what the file
// holds) with the reader's full record (`NK2PROPERTY`) per property; a row
// count above the trusted one ends it, where the reader would look for the
// next row (realistic files never have one). The grouping makes one `NK2ROW`
// per row number: a slice of one flat list of (id, record) copies, sorted by
// id with the last of an id kept. Left out: the busy flag and the progress
// messages the reader sends (to no window here).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class SinglePass {
public:
    explicit SinglePass(const std::string& path);
    ~SinglePass();
    SinglePass(const SinglePass&) = delete;
    SinglePass& operator=(const SinglePass&) = delete;

    void Scan();
    void Group();

    std::uint64_t Rows() const;
    std::uint64_t Props() const;
    std::uint64_t DataBytes() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
