#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <unistd.h>

// The console report, with each benchmark's figure handed to take(): the
// median of its repetitions (the one run when it is not repeated). It
// remembers whether a benchmark failed, for the program's exit status.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only for a terminal: a log or a pipe gets the plain table.
    MedianReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // The repetitions come before their median, which has the last word.
        for (const Run &run : runs) {
            if (run.error_occurred)
                m_failed = true;
            else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                take(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool anyFailed() const { return m_failed; }

protected:
    virtual void take(const Run &run) = 0;

    // The run's processor time in seconds. A benchmark timed by hand reports
    // as its time the processor time it measured itself.
    static double processorSeconds(const Run &run)
    {
        const bool timedByHand = run.run_name.str().find("manual_time") != std::string::npos;
        const double inUnits = timedByHand ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        return inUnits / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

private:
    bool m_failed = false;
};
