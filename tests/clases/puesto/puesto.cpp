// puesto FOLDER ANSWER ORDER [ARGUMENTS]: one workstation of the installation at FOLDER. It opens a card as the
// user does and makes its change, says "listo" on its output and waits for a line on its input; then it
// presses Aceptar, writes each message it was shown on a line of its own, answering questions with ANSWER
// ("si" or "no"), and ends with "guardado CODE" or "no guardado". The orders:
//   cliente CODE NAME   the client's name becomes NAME
//   reparto CODE        the commission's first client gives up 25 % of its share to client 00003
//   promotor CODE       the commission gains client 00001 as its only promoter, and nothing else changes
//   factura CODE        a new fee-note proposal of the commission, numbered as the new-number dialog proposes
//   contrato CODE MODEL the commission's contract of the model, dated today, stored as the contract card does

#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "forms/invoicing/fact_nueva.h"
#include "inicio/pantallas.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"
#include "support/silencio.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

namespace tavorix {
namespace {

void decir(const QString& linea)
{
    std::fputs(qPrintable(linea + '\n'), stdout);
    std::fflush(stdout);
}

/// Shows nothing: each message goes to the output, and questions take the answer given.
class Contestador : public test::Silencio {
public:
    explicit Contestador(Respuesta respuesta) : respuesta_(respuesta) {}

    Respuesta mostrar(const Mensaje& mensaje) override
    {
        decir("mensaje: " + QString(mensaje.texto).replace('\n', ' '));
        return mensaje.botones == Botones::SiNo || mensaje.botones == Botones::SiNoCancelar
                   ? respuesta_
                   : Respuesta::Aceptar;
    }

private:
    Respuesta respuesta_;
};

void mostrar(QWidget& ficha)
{
    ficha.show();
    ficha.activateWindow();
    QApplication::setActiveWindow(&ficha);
    QApplication::processEvents();
}

/// Types over the whole text of the box, as a user who selects it first.
void escribirEn(QWidget* caja, const QString& texto)
{
    caja->setFocus();
    QApplication::processEvents();
    test::pulsar(Qt::Key_A, Qt::ControlModifier);
    test::teclear(texto);
    test::pulsar(Qt::Key_Tab);
}

std::unique_ptr<FormPlantilla> abrir(Contexto& app, const QStringList& orden)
{
    const QString& que = orden.at(0);
    const QString& codigo = orden.at(1);
    if (que == "cliente") {
        auto ficha = app.registro.crear(app, pantallas::fichaCliente, Apertura{Accion::Editar, codigo});
        auto* tarjeta = dynamic_cast<FormPlantilla*>(ficha.release());
        mostrar(*tarjeta);
        escribirEn(tarjeta->control(clientes.p_nombre)->widget(), orden.at(2));
        return std::unique_ptr<FormPlantilla>(tarjeta);
    }
    if (que == "reparto" || que == "promotor") {
        auto ficha = app.registro.crear(app, pantallas::fichaEncargo, Apertura{Accion::Editar, codigo});
        auto* encargo = dynamic_cast<FichaEncargo*>(ficha.release());
        mostrar(*encargo);
        if (que == "reparto") {
            Cursor& clientesEncargo = encargo->lineas(FichaEncargo::Clientes);
            Record& primero = clientesEncargo.at(0);
            primero.set(enc_clie.porc_par, primero[enc_clie.porc_par] - 25);
            Record& nueva = clientesEncargo.append();
            nueva.set(enc_clie.cliente_id, "00003");
            nueva.set(enc_clie.p_nombre, "Comunidad de Propietarios");
            nueva.set(enc_clie.porc_par, 25);
        } else {
            Record& promotor = encargo->lineas(FichaEncargo::Promotores).append();
            promotor.set(enc_prom.cliente_id, "00001");
            promotor.set(enc_prom.p_nombre, "Promociones Peñalba, S.L.");
            promotor.set(enc_prom.porc_par, 100);
        }
        return std::unique_ptr<FormPlantilla>(encargo);
    }
    if (que == "factura") {
        test::alAbrirse([](QWidget& ventana) { dynamic_cast<FactNueva&>(ventana).aceptar(); });
        auto ficha = app.registro.crear(app, pantallas::fichaFactura, Apertura{Accion::Nuevo, {}, codigo});
        auto* factura = dynamic_cast<FormPlantilla*>(ficha.release());
        mostrar(*factura);
        return std::unique_ptr<FormPlantilla>(factura);
    }
    return nullptr;
}

} // namespace
} // namespace tavorix

int main(int argc, char* argv[])
{
    using namespace tavorix;
    QApplication programa(argc, argv);
    const QStringList argumentos = programa.arguments();
    if (argumentos.size() < 5)
        return 2;

    Contestador dialogos(argumentos[2] == "si" ? Respuesta::Si : Respuesta::No);
    Registro registro;
    registrarPantallas(registro);
    Contexto app(dialogos, registro);
    app.carpetas = {argumentos[1], argumentos[1]};
    app.reloj.stopAt({2024, 3, 15});
    if (!app.db.open(app.carpetas.contenedor()))
        return 1;
    app.db.executeScript("PRAGMA synchronous = OFF");

    std::string linea;
    if (argumentos[3] == "contrato" && argumentos.size() > 5) {
        Result<Record> fila = contratoNuevo(app, argumentos[4], argumentos[5], "Contrato");
        if (!fila)
            return 1;
        fila->set(contrato.fecha_cont, app.hoy());
        decir("listo");
        std::getline(std::cin, linea);
        const Status guardado = guardarContrato(app, *fila);
        if (!guardado)
            decir("mensaje: " + QString(guardado.error().message).replace('\n', ' '));
        decir(guardado ? "guardado " + argumentos[4] : QString("no guardado"));
        return 0;
    }

    const std::unique_ptr<FormPlantilla> ficha = abrir(app, argumentos.mid(3));
    if (!ficha || ficha->cerradoAlAbrir())
        return 1;
    decir("listo");
    std::getline(std::cin, linea);
    test::clic(ficha->boton("Cmdaceptar1"));
    const QString codigo = ficha->valorSalida();
    decir(codigo.isEmpty() ? QString("no guardado") : "guardado " + codigo);
    return 0;
}
