# SPDX-License-Identifier: MIT
"""Reads the Windows files the Windows tests look into, as Windows reads
them; no third-party module.

    winfiles.py subsystem FILE          a PE file's subsystem: 2 (GUI) or 3 (console)
    winfiles.py resource FILE TYPE ID   a PE file's resource, its bytes to standard output
    winfiles.py version FILE            a PE file's version resource, as JSON
    winfiles.py shortcut FILE           a .lnk's target, arguments, working folder and icon, as JSON
    winfiles.py registry REG_FILE KEY   a key's values in wine's user.reg as JSON, or null
"""

import json
import re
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

    def resource_count(self, type_id):
        """How many resources of type_id the file has."""
        if self.resource_rva == 0:
            return 0
        base = self.offset(self.resource_rva)
        for name, target in self._entries(base):
            if name == type_id and target & 0x80000000:
                return sum(1 for _ in self._entries(base + (target & 0x7FFFFFFF)))
        return 0


RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


def _version_nodes(data, offset, end):
    """The children of a VS_VERSIONINFO node: (key, value bytes, children
    offset, children end) each."""
    while offset + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        value = (key_end + 2 + 3) & ~3
        size = value_length * 2 if kind == 1 else value_length
        children = (value + size + 3) & ~3
        yield key, data[value:value + size], children, offset + length
        offset = (offset + length + 3) & ~3


def version_info(data):
    """A version resource as Windows reads it: {"version": the fixed file
    version "a.b.c.d", "tables": {language block: {name: text}},
    "translations": [(language, code page), ...]}."""
    (_, fixed, root_children, root_end), = _version_nodes(data, 0, len(data))
    major, minor = struct.unpack_from("<II", fixed, 8)
    info = {"version": f"{major >> 16}.{major & 0xFFFF}.{minor >> 16}.{minor & 0xFFFF}",
            "tables": {}, "translations": []}
    for key, _, children, end in _version_nodes(data, root_children, root_end):
        for inner, value, grand_children, inner_end in _version_nodes(data, children, end):
            if key == "StringFileInfo":
                info["tables"][inner] = {name: text.decode("utf-16-le").rstrip("\0")
                                         for name, text, _, _ in _version_nodes(data, grand_children, inner_end)}
            elif key == "VarFileInfo" and inner == "Translation":
                info["translations"] = [struct.unpack_from("<HH", value, i) for i in range(0, len(value), 4)]
    return info


def shortcut(data):
    """The strings of a shell link (MS-SHLLINK): the target's local path from
    the LinkInfo, the relative path, working folder, arguments and icon
    location from the StringData, and the icon index."""
    header_size, flags = struct.unpack_from("<I16xI", data, 0)
    if header_size != 0x4C:
        raise ValueError("not a shell link")
    (icon_index,) = struct.unpack_from("<i", data, 0x38)
    position = header_size
    result = {"IconIndex": icon_index}
    if flags & 0x01:  # HasLinkTargetIDList
        (size,) = struct.unpack_from("<H", data, position)
        position += 2 + size
    if flags & 0x02:  # HasLinkInfo
        (size, info_header, info_flags, _, base_offset) = struct.unpack_from("<IIIII", data, position)
        if info_flags & 0x01:  # VolumeIDAndLocalBasePath
            if info_header >= 0x24:
                (unicode_offset,) = struct.unpack_from("<I", data, position + 0x1C)
                start = position + unicode_offset
                end = start
                while data[end:end + 2] != b"\0\0":
                    end += 2
                result["Target"] = data[start:end].decode("utf-16-le")
            else:
                end = data.index(b"\0", position + base_offset)
                result["Target"] = data[position + base_offset:end].decode("latin-1")
        position += size
    unicode = bool(flags & 0x80)
    for flag, name in ((0x04, "Name"), (0x08, "RelativePath"), (0x10, "WorkingDir"), (0x20, "Arguments"),
                       (0x40, "IconLocation")):
        if flags & flag:
            (count,) = struct.unpack_from("<H", data, position)
            position += 2
            width = 2 if unicode else 1
            raw = data[position:position + count * width]
            # Wine counts the string's terminating NUL too.
            result[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            position += count * width
    return result


def _unescape(text):
    """A quoted string of wine's registry files, without its quotes."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        nxt = text[i + 1]
        if nxt == "x":
            digits = re.match(r"[0-9a-fA-F]{1,4}", text[i + 2:]).group(0)
            out.append(chr(int(digits, 16)))
            i += 2 + len(digits)
        else:
            out.append({"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(nxt, nxt))
            i += 2
    return "".join(out)


def registry(text, key):
    """The values of key (as "Software\\...") in a wine registry file: strings
    as str, DWORDs as int; None when the key is not there."""
    wanted = "[" + key.replace("\\", "\\\\").lower() + "]"
    values = None
    for line in text.splitlines():
        if line.startswith("["):
            if values is not None:
                break
            if line.lower().split("]")[0] + "]" == wanted:
                values = {}
            continue
        if values is None:
            continue
        match = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
        if not match:
            continue
        name, value = _unescape(match.group(1)), match.group(2)
        if value.startswith('"') and value.endswith('"'):
            values[name] = _unescape(value[1:-1])
        elif value.startswith("dword:"):
            values[name] = int(value[6:], 16)
        else:
            values[name] = value
    return values


def main(argv):
    if len(argv) == 3 and argv[1] == "subsystem":
        print(PeFile(open(argv[2], "rb").read()).subsystem)
        return 0
    if len(argv) == 5 and argv[1] == "resource":
        found = PeFile(open(argv[2], "rb").read()).resource(int(argv[3]), int(argv[4]))
        if found is None:
            print(f"winfiles.py: {argv[2]} has no resource {argv[3]}/{argv[4]}", file=sys.stderr)
            return 1
        sys.stdout.buffer.write(found)
        return 0
    if len(argv) == 3 and argv[1] == "version":
        found = PeFile(open(argv[2], "rb").read()).resource(RT_VERSION, 1)
        if found is None:
            print(f"winfiles.py: {argv[2]} has no version resource", file=sys.stderr)
            return 1
        print(json.dumps(version_info(found), ensure_ascii=False))
        return 0
    if len(argv) == 3 and argv[1] == "shortcut":
        print(json.dumps(shortcut(open(argv[2], "rb").read()), ensure_ascii=False))
        return 0
    if len(argv) == 4 and argv[1] == "registry":
        text = open(argv[2], encoding="utf-8", errors="replace").read()
        print(json.dumps(registry(text, argv[3]), ensure_ascii=False))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
