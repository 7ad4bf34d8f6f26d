// puesto FOLDER ANSWER ORDER [ARGUMENTS]: one workstation of the installation at FOLDER. It opens a card as the
// user does and makes its change, says "listo" on its output and waits for a line on its input; then it
// presses Aceptar, writes each message it was shown on a line of its own, answering questions with ANSWER
// ("si" or "no"), and ends with "guardado CODE" or "no guardado". The orders:
//   cliente CODE COLUMN TEXT...   the client's boxes of those columns are typed over with the texts
//   encargo CODE COLUMN TEXT...   so are the commission's boxes
//   reparto CODE        the commission's first client gives up 25 % of its share to client 00003
//   promotor CODE       the commission gains client 00001 as its only promoter, and nothing else changes
//   traspaso CODE       the commission's first client gives up 10 % of its share to its second
//   documento CODE      a new document of the commission, on the first model of the works licence page
//   certificado CODE    a new certificate of the commission
//   factura CODE [CONCEPT]  a new fee-note proposal of the commission, numbered as the new-number dialog
//                       proposes; with a concept, it says "propuesto" once it has the proposal and waits for
//                       a line before it takes it, and its fee line is given that concept
//   contrato CODE MODEL [COLUMN TEXT]...  the commission's contract of the model, stored as the contract card
//                       does: the stored one with those columns changed, or else a new one dated today

#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_documento.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"
#include "inicio/pantallas.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/documentos/catalogo.h"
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

/// Types each text over the box of its column, named after the column as the card's table has it.
void teclearColumnas(FormPlantilla& ficha, const Table& tabla, const QStringList& pares)
{
    for (int par = 0; par + 1 < pares.size(); par += 2)
        for (const FieldBase* campo : tabla.fields())
            if (campo->name() == pares[par])
                escribirEn(ficha.control(*campo)->widget(), pares[par + 1]);
}

template <class Tarjeta>
std::unique_ptr<Tarjeta> crear(Contexto& app, const tavorix::Ficha& pantalla, const Apertura& apertura)
{
    auto ficha = app.registro.crear(app, pantalla, apertura);
    std::unique_ptr<Tarjeta> tarjeta(dynamic_cast<Tarjeta*>(ficha.release()));
    mostrar(*tarjeta);
    return tarjeta;
}

std::unique_ptr<FormPlantilla> abrir(Contexto& app, const QStringList& orden)
{
    const QString& que = orden.at(0);
    const QString& codigo = orden.at(1);
    if (que == "cliente" || que == "encargo") {
        auto ficha =
            crear<FormPlantilla>(app, que == "cliente" ? pantallas::fichaCliente : pantallas::fichaEncargo,
                                 Apertura{Accion::Editar, codigo});
        teclearColumnas(*ficha, que == "cliente" ? static_cast<const Table&>(clientes) : encargos,
                        orden.mid(2));
        return ficha;
    }
    if (que == "documento") {
        auto ficha = crear<FichaDocumento>(app, pantallas::fichaDocumento, Apertura{Accion::Nuevo, {}, codigo});
        for (const Modelo& modelo : leerCatalogo(app.db, "D"))
            if (modelo.opciones && modelo.pagina == 25) {
                ficha->elegirNodo(modelo.key);
                break;
            }
        for (const Day* fecha : {&documen.fecha, &documen.fecha_fo, &documen.sl_licenc})
            ficha->fila().set(*fecha, app.hoy());
        return ficha;
    }
    if (que == "certificado") {
        auto ficha =
            crear<FichaCertificado>(app, pantallas::fichaCertificado, Apertura{Accion::Nuevo, {}, codigo});
        ficha->fila().set(certific.asunto, "Estado de la obra");
        return ficha;
    }
    if (que == "reparto" || que == "promotor" || que == "traspaso") {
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
        } else if (que == "traspaso") {
            Cursor& clientesEncargo = encargo->lineas(FichaEncargo::Clientes);
            Record& primero = clientesEncargo.at(0);
            Record& segundo = clientesEncargo.at(1);
            primero.set(enc_clie.porc_par, primero[enc_clie.porc_par] - 10);
            segundo.set(enc_clie.porc_par, segundo[enc_clie.porc_par] + 10);
        } else {
            Record& promotor = encargo->lineas(FichaEncargo::Promotores).append();
            promotor.set(enc_prom.cliente_id, "00001");
            promotor.set(enc_prom.p_nombre, "Promociones Peñalba, S.L.");
            promotor.set(enc_prom.porc_par, 100);
        }
        return std::unique_ptr<FormPlantilla>(encargo);
    }
    if (que == "factura") {
        const bool esperar = orden.size() > 2;
        test::alAbrirse([esperar](QWidget& ventana) {
            if (esperar) {
                decir("propuesto");
                std::string linea;
                std::getline(std::cin, linea);
            }
            dynamic_cast<FactNueva&>(ventana).aceptar();
        });
        auto factura = crear<FichaFactura>(app, pantallas::fichaFactura, Apertura{Accion::Nuevo, {}, codigo});
        if (esperar && !factura->cerradoAlAbrir()) {
            QAbstractItemModel* lineas = factura->rejillaLineas()->model();
            lineas->setData(lineas->index(0, 0), orden.at(2), Qt::EditRole);
        }
        return factura;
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
        const std::optional<Record> existente = contratoDe(app.db, argumentos[4], argumentos[5]);
        Result<Record> fila = existente ? Result<Record>(*existente)
                                        : contratoNuevo(app, argumentos[4], argumentos[5], "Contrato");
        if (!fila)
            return 1;
        if (!existente)
            fila->set(contrato.fecha_cont, app.hoy());
        for (int par = 6; par + 1 < argumentos.size(); par += 2)
            fila->setValue(fila->columns().find(argumentos[par]), argumentos[par + 1]);
        decir("listo");
        std::getline(std::cin, linea);
        const Result<bool> guardado = guardarContrato(app, *fila);
        if (!guardado)
            decir("mensaje: " + QString(guardado.error().message).replace('\n', ' '));
        decir(guardado && *guardado ? "guardado " + argumentos[4] : QString("no guardado"));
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
