#include <benchmark/benchmark.h>

#include "speed/machine_speed.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Printed beside the load, so that the figures below can be set against another machine's.
  benchmark::AddCustomContext("Machine speed", MachineSpeed());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
