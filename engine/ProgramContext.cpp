/*
 * Holds the one ProgramContext, which setProgramContext replaces whole and program() returns by
 * reference.
 */
#include "engine/ProgramContext.h"

namespace engine {

namespace {
ProgramContext g_program;
} // namespace

void setProgramContext(ProgramContext context) {
    g_program = std::move(context);
}

const ProgramContext& program() {
    return g_program;
}

} // namespace engine
