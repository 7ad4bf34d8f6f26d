#!/usr/bin/python3
"""Seeds for the fuzz corpora: small tables of each kind with memos, and small ZIP archives."""
import io
import os
import sys
import tempfile
import zipfile

import dbf

corpus = sys.argv[1]
with tempfile.TemporaryDirectory() as folder:
    for kind in ('db3', 'fp', 'vfp'):
        path = os.path.join(folder, 't_' + kind)
        table = dbf.Table(path, 'nombre C(12); importe N(8,2); fecha D; activo L; notas M', dbf_type=kind,
                          codepage='cp1252')
        table.open(dbf.READ_WRITE)
        table.append(('Peña', 12.5, dbf.Date(2024, 3, 5), True, 'línea\r\ndos'))
        table.append(('x', 1, None, False, 'otra'))
        dbf.delete(table[1])
        table.close()
        data = open(path + '.dbf', 'rb').read()
        memo_name = path + ('.dbt' if kind == 'db3' else '.fpt')
        memo = open(memo_name, 'rb').read()
        with open(os.path.join(corpus, 'xbase', kind), 'wb') as seed:
            seed.write(bytes([len(data) & 0xff, len(data) >> 8]) + data + memo)

buffer = io.BytesIO()
with zipfile.ZipFile(buffer, 'w', zipfile.ZIP_DEFLATED) as archive:
    archive.writestr('tavorix.dbc', b'SQLite format 3\0' * 40)
    archive.writestr('BMPS/logo.bmp', b'BM' + bytes(100))
open(os.path.join(corpus, 'archive', 'zip'), 'wb').write(buffer.getvalue())
