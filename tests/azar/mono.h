#pragma once

#include "prgs/dialogos.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <random>

class QMainWindow;
class QWidget;

namespace tavorix::test {

/// Answers every message and dialog at random, as a user who does not read them. An internal error, which the
/// program shows only for a fault of its own, is kept.
class AlAzar : public Dialogos {
public:
    AlAzar(std::mt19937& azar, QString carpeta) : azar_(azar), carpeta_(std::move(carpeta)) {}

    Respuesta mostrar(const Mensaje& mensaje) override;
    QStringList elegirArchivos(const PeticionDeArchivo& peticion) override;
    std::optional<int> elegirColor(int rgb) override;
    std::unique_ptr<Progreso> progreso(const QString& titulo) override;
    void nota(const QString&, std::chrono::milliseconds) override {}
    void sonar(const QString&) override {}

    QStringList erroresInternos;
    std::function<void(const QString&)> anotar = [](const QString&) {}; ///< what was asked and answered

private:
    std::mt19937& azar_;
    QString carpeta_;
};

/// A user who does whatever he can at random: he clicks, double-clicks and right-clicks the visible and enabled
/// controls of the window in front, types, presses keys and shortcuts, opens the menu while no modal window is
/// open, and closes windows. Each action is written to the standard output as it is done, so that the last
/// ones are known whatever stops the run.
class Mono {
public:
    /// `carpeta` is where the files it chooses in a file dialog are.
    Mono(QMainWindow& principal, std::mt19937& azar, int pasos, QString carpeta);

    /// Runs the steps, then closes whatever dialog or menu is still open; returns once all is closed again.
    /// `parar`, asked before each step, ends the run early.
    void correr(std::function<bool()> parar);

    /// The last step's number; fewer than asked when the run was stopped.
    int hechos() const { return hechos_; }

private:
    void siguiente();
    QWidget* encima();
    bool enSuTurno();
    void paso();
    void recoger();
    void actuar();
    void enMenu(QWidget& desplegado);
    void enVentana(QWidget& ventana);
    QWidget* ventanaAlFrente();
    std::vector<QWidget*> controles(QWidget& ventana) const;
    void anotar(const QString& accion, const QWidget* control = nullptr);
    int hasta(int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar_); }
    bool aVeces(int porCien) { return hasta(100) < porCien; }

    QMainWindow& principal_;
    std::mt19937& azar_;
    int pasos_;
    QString carpeta_;
    int hechos_ = 0;
    int intentos_ = 0;
    std::function<bool()> parar_;
    std::vector<QPointer<QWidget>> enCurso_; ///< for each step still acting, the window on top as it began
    QEventLoop bucle_;
    QObject contexto_; ///< the steps' timers, which stop with the run
};

/// A short description of a widget for the log: its class, name and text.
QString describir(const QWidget* control);

} // namespace tavorix::test
