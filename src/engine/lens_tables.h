#pragma once

namespace lumetra {

class Program;

// Start-up's preparation of the CRT lens tables; it leaves the first table lens's
// default angle in throw_angle.
void build_lens_tables(Program& program);

}  // namespace lumetra
