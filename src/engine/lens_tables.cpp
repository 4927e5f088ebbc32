#include "engine/lens_tables.h"

#include "app/program.h"

namespace lumetra {

namespace {
constexpr float first_table_default_angle = 15.2f;
}

void build_lens_tables(Program& program)
{
    program.state.throw_angle = first_table_default_angle;
}

}  // namespace lumetra
