"""Writes xBase tables for the tests, as another program would leave them.

Reads a JSON list of tables: {"ruta", "tipo" (db3, fp or vfp), "codigo" (cp1252, cp850...), "campos"
("nombre C(20); notas M"), "filas" (lists of values; dates as "2024-03-05" or null), "borradas" (row
numbers, from 0)}.
"""
import datetime
import json
import sys

import dbf


def valor(campo, dato):
    if dato is None:
        return None
    if campo == 'D':
        return datetime.date.fromisoformat(dato)
    return dato


def escribir(tabla):
    t = dbf.Table(tabla['ruta'], tabla['campos'], dbf_type=tabla.get('tipo', 'vfp'),
                  codepage=tabla.get('codigo', 'cp1252'))
    t.open(dbf.READ_WRITE)
    tipos = [t.field_info(nombre)[0] for nombre in t.field_names]
    for fila in tabla['filas']:
        t.append(tuple(valor(chr(tipo), dato)
                       for tipo, dato in zip(tipos, fila)))
    for numero in tabla.get('borradas', []):
        dbf.delete(t[numero])
    t.close()


for tabla in json.load(open(sys.argv[1], encoding='utf-8')):
    escribir(tabla)
