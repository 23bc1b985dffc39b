#pragma once

/// Each prints its figures. The app's state is process-wide, so each needs a process of its own.
namespace tendrel::bench {

// On the real executable, which is given the platform that the tests use.
void measureLaunch();
void measureIdle();

// On the test device, whose stepped time lets no wait and no animation into a figure.
void measureScreens();
void measureScrolling();
void measureDownload();
void measureTours();

} // namespace tendrel::bench
