#!/usr/bin/python3
"""Writes datos/cpostal.csv from a postal-code file of one line a locality.

    scripts/codigos_postales.py codigos_postales.csv > datos/cpostal.csv

The file read has the columns codigo_postal, codigo_provincia, codigo_municipio, localidad, es_municipio and
fuente. Each line becomes a row of cpostal: the locality in capitals, and the municipality's INE code, padded
to four digits, only where the line names the municipality itself. Codes keep their leading zeros.
"""
import csv
import sys


def main():
    with open(sys.argv[1], encoding="utf-8", newline="") as origen:
        filas = list(csv.DictReader(origen))
    salida = csv.writer(sys.stdout, lineterminator="\n")
    salida.writerow(["provincia", "cp", "poblacion", "c_musaat"])
    for f in filas:
        municipio = f["codigo_municipio"].strip()
        musaat = municipio.zfill(4) if f["es_municipio"].strip() == "1" and municipio else ""
        salida.writerow([f["codigo_provincia"], f["codigo_postal"], f["localidad"].upper(), musaat])


if __name__ == "__main__":
    main()
