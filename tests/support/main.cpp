/*
 * Runs the tests inside one application, once GoogleMock has taken its own flags out of the
 * arguments.
 */
#include "support/TestApplication.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const tendrel::TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
