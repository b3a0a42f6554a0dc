#!/bin/bash
# Writes a factory password file (factory_passwords.ini, installed beside the executable) from
# thirteen lines on standard input: the factory passwords of slots 0 to 11, then the master reset
# password. Reading them from standard input keeps them out of the process list and the shell
# history; only their digests reach the output.
#   src/res/tools/make_factory_passwords.sh < passwords.txt > factory_passwords.ini
set -euo pipefail

md5hex() {
    printf '%s' "$1" | md5sum | cut -c1-32 | tr 'a-f' 'A-F'
}

# The program's iterated digest, 10 rounds, over the GBK bytes of the text.
digest() {
    local d a b c e i
    d=$(printf '%s' "$1" | iconv -f UTF-8 -t GBK | md5sum | cut -c1-32 | tr 'a-f' 'A-F')
    for ((i = 0; i < 10; ++i)); do
        a=$(md5hex "${d:0:8}")
        b=$(md5hex "${d:0:16}")
        c=$(md5hex "${d:0:24}")
        e=$(md5hex "$d")
        d=$(md5hex "$d$a$b$c$e")
    done
    printf '%s' "$d"
}

passwords=()
for ((n = 0; n < 13; ++n)); do
    if ! IFS= read -r line; then
        echo "expected 13 lines: slots 0 to 11, then the master reset password" >&2
        exit 1
    fi
    passwords+=("${line%$'\r'}")
done

echo "; Factory passwords of this installation, as digests (never as clear text)."
echo "; Slot n is restored to its entry by the first start, a build change and the master reset."
echo "[Slots]"
for ((n = 0; n < 12; ++n)); do
    echo "$n=$(digest "${passwords[n]}")"
done
echo
echo "[MasterReset]"
echo "Digest=$(digest "${passwords[12]}")"
