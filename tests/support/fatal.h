// Death tests of fatal errors. Error prints its report on standard output, which a death
// test's matcher does not read, so the dying child first sends standard output to standard
// error; the report must then match `regex` and the exit status be 1.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#define EXPECT_FATAL(statement, regex)          \
    EXPECT_EXIT(                                \
        {                                       \
            dup2(STDERR_FILENO, STDOUT_FILENO); \
            statement;                          \
        },                                      \
        ::testing::ExitedWithCode(1), regex)
