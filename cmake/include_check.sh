#!/usr/bin/env bash
# The include check of the core's layers: in each layer's folder, every
# include of a core header ("folder/name.h", or <folder/name.h> when folder is
# one of SRC_DIR's) must name the layer itself or a layer below it. Each
# offence is named by file and line; the exit status is 1 if there is one.
#   include_check.sh SRC_DIR LAYER=BELOW,BELOW,... ...
# The build gives one LAYER=... argument per layer, read from its libraries'
# dependency lists (src/CMakeLists.txt).
set -u
if [ $# -lt 2 ]; then
  echo "usage: include_check.sh SRC_DIR LAYER=BELOW,... ..." >&2
  exit 2
fi
src="${1%/}"
shift

declare -A may_use=()
layers=()
for arg in "$@"; do
  layer="${arg%%=*}"
  below="${arg#*=}"
  layers+=("$layer")
  may_use[$layer]=" $layer ${below//,/ } "
done

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]*)[">]'
offences=0
checked=0
for layer in "${layers[@]}"; do
  if [ ! -d "$src/$layer" ]; then
    echo "$src/$layer: no such folder"
    offences=$((offences + 1))
    continue
  fi
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    text="${rest#*:}"
    [[ $text =~ $include_pattern ]] || continue
    quote="${BASH_REMATCH[1]}"
    path="${BASH_REMATCH[2]}"
    [ "$quote" = "<" ] && named="<$path>" || named="\"$path\""
    case "$path" in */*) ;; *) continue ;; esac  # a header beside the file
    folder="${path%%/*}"
    # <folder/name.h> is a system or toolkit header unless folder is the core's.
    [ "$quote" = "<" ] && [ ! -d "$src/$folder" ] && continue
    checked=$((checked + 1))
    case "${may_use[$layer]}" in *" $folder "*) continue ;; esac
    if [ "$folder" = . ] || [ "$folder" = .. ]; then
      why="a relative path: name the folder from $src instead"
    else
      allowed="$(echo ${may_use[$layer]} | sed "s/^$layer *//")"
      why="but $folder is not below $layer ($layer may use: ${allowed:-nothing})"
    fi
    echo "$file:$line: $layer includes $named, $why"
    offences=$((offences + 1))
  done < <(grep -rnE --include='*.h' --include='*.cpp' "$include_pattern" "$src/$layer" | sort -t: -k1,1 -k2,2n)
done

if [ $offences -gt 0 ]; then
  [ $offences -eq 1 ] && echo "1 include points up a layer" || echo "$offences includes point up a layer"
  exit 1
fi
echo "$checked includes of core headers in ${#layers[@]} layers, all pointing down"
