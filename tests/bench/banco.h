#pragma once

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace tavorix::bench {

/// The times of our work and of its floor, in nanoseconds, turn by turn. The ratio is the median of the
/// turns' own ratios: the two of a turn ran side by side, under the same load, so a moment of the machine's
/// other work that slows one turn does not tip the comparison as it would the medians of each alone.
class Turnos {
public:
    void anotar(double nuestro, double suelo)
    {
        nuestros_.push_back(nuestro);
        suelos_.push_back(suelo);
        razones_.push_back(suelo > 0 ? nuestro / suelo : 0.0);
    }

    double nuestro() const { return mediana(nuestros_); }
    double suelo() const { return mediana(suelos_); }
    double razon() const { return mediana(razones_); }

private:
    static double mediana(std::vector<double> v)
    {
        std::ranges::nth_element(v, v.begin() + v.size() / 2);
        return v[v.size() / 2];
    }

    std::vector<double> nuestros_;
    std::vector<double> suelos_;
    std::vector<double> razones_;
};

/// The nanoseconds one run of the work takes, for benchmarks whose turns need more than `medirEnTurnos` gives.
template <class Work>
double medir(Work&& trabajo)
{
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    const std::chrono::duration<double, std::nano> gastado = std::chrono::steady_clock::now() - inicio;
    return gastado.count();
}

/// Our work and its floor, measured in turns, run after run, so that whatever else the machine is doing
/// weighs on both alike: nanoseconds per call of `calls` calls, `runs` turns after one of each that warms
/// the caches and is not counted.
template <class Ours, class Floor>
Turnos medirEnTurnos(Ours&& ours, Floor&& floor, int calls, int runs)
{
    const auto vez = [calls](auto& work) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            work(i);
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        return spent.count() / calls;
    };
    Turnos turnos;
    for (int run = 0; run <= runs; ++run) {
        const double a = vez(ours);
        const double b = vez(floor);
        if (run > 0)
            turnos.anotar(a, b);
    }
    return turnos;
}

/// Made before a benchmark's QApplication: the offscreen platform unless another is chosen, a runtime folder
/// of its own where the environment names none, and silence about the size limits of windows, which that
/// platform has no window manager to hand on to. Every other message goes through.
class SinPantalla {
public:
    SinPantalla()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        anterior() = qInstallMessageHandler(
            [](QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje) {
                if (!mensaje.contains(QLatin1String("propagateSizeHints")))
                    anterior()(tipo, contexto, mensaje);
            });
    }
    ~SinPantalla() { qInstallMessageHandler(anterior()); }
    SinPantalla(const SinPantalla&) = delete;
    SinPantalla& operator=(const SinPantalla&) = delete;

private:
    static QtMessageHandler& anterior()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    const QTemporaryDir runtime_;
};

/// The one line that ./bench shows for a benchmark.
inline void informar(const char* name, double ours, double floor, double ratio)
{
    std::printf("%s %.1f %.1f %.2f\n", name, ours, floor, ratio);
}

inline void informar(const char* name, double ours, double floor)
{
    informar(name, ours, floor, floor > 0 ? ours / floor : 0.0);
}

inline void informar(const char* name, const Turnos& turnos)
{
    informar(name, turnos.nuestro(), turnos.suelo(), turnos.razon());
}

/// Keeps the optimiser from dropping work whose result nobody reads.
template <class T>
void usar(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

} // namespace tavorix::bench
