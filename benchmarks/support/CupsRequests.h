#pragma once

#include <vector>

// The HTTP requests this process has sent to the CUPS scheduler since it started: every IPP operation
// (an httpPost) and every file fetched from it (a PPD, an httpGet), whoever asked: the program, Qt's
// print support or libcups on their behalf. A benchmark that uses it counts; one that does not leaves
// libcups untouched.
long cupsRequests();

// The ids of the jobs this process has made at the scheduler (cupsCreateDestJob), oldest first.
std::vector<int> cupsJobsSent();
