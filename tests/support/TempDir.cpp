/*
 * Gives each test its own temporary folder, failing the test if none was made.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

TempDir::TempDir()
{
    EXPECT_TRUE(dir_.isValid());
}
