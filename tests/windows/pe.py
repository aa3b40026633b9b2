# SPDX-License-Identifier: MIT
"""Reads what the Windows loader reads in a PE file: the subsystem, and a
resource by type and id. Used by the Windows tests; no third-party module.

    pe.py subsystem FILE          prints 2 (GUI) or 3 (console)
    pe.py resource FILE TYPE ID   writes the resource's bytes to standard output
"""

import struct
import sys


class PeFile:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not an MZ executable")
        (pe_offset,) = struct.unpack_from("<I", data, 0x3C)
        if data[pe_offset:pe_offset + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        coff = pe_offset + 4
        sections, optional_size = struct.unpack_from("<H12xH", data, coff + 2)
        self.optional = coff + 20
        (magic,) = struct.unpack_from("<H", data, self.optional)
        if magic != 0x20B:
            raise ValueError("not a 64-bit PE file")
        (self.subsystem,) = struct.unpack_from("<H", data, self.optional + 68)
        # The data directories follow the 112 bytes of PE32+ fields; the
        # resource table is the third.
        self.resource_rva, self.resource_size = struct.unpack_from("<II", data, self.optional + 112 + 2 * 8)
        self.sections = []
        table = self.optional + optional_size
        for i in range(sections):
            virtual_size, rva, raw_size, raw_offset = struct.unpack_from("<IIII", data, table + 40 * i + 8)
            self.sections.append((rva, max(virtual_size, raw_size), raw_offset))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"address {rva:#x} is in no section")

    def _entries(self, directory):
        named, numbered = struct.unpack_from("<12xHH", self.data, directory)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * i)
            yield name, target

    def resource(self, type_id, resource_id):
        """The bytes of the first language of resource (type_id, resource_id), or None."""
        if self.resource_rva == 0:
            return None
        base = self.offset(self.resource_rva)
        for wanted in (type_id, resource_id):
            for name, target in self._entries(base):
                if not name & 0x80000000 and name == wanted and target & 0x80000000:
                    base = self.offset(self.resource_rva) + (target & 0x7FFFFFFF)
                    break
            else:
                return None
        for _, target in self._entries(base):
            entry = self.offset(self.resource_rva) + target
            rva, size = struct.unpack_from("<II", self.data, entry)
            start = self.offset(rva)
            return self.data[start:start + size]
        return None


def main(argv):
    if len(argv) == 3 and argv[1] == "subsystem":
        print(PeFile(open(argv[2], "rb").read()).subsystem)
        return 0
    if len(argv) == 5 and argv[1] == "resource":
        found = PeFile(open(argv[2], "rb").read()).resource(int(argv[3]), int(argv[4]))
        if found is None:
            print(f"pe.py: {argv[2]} has no resource {argv[3]}/{argv[4]}", file=sys.stderr)
            return 1
        sys.stdout.buffer.write(found)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
