# SPDX-License-Identifier: MIT
# bash completion for qorvanta-cli: commands, options, search boxes and
# alternative kinds.

_qorvanta_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="search price-range lookup suggest card alternatives compare family classes
        class-levels class-drugs code import export where install-db rollback-db diff
        history releases changes price-history batch help"
    local boxes="trade generic class price info company trade-form trade-conc
        generic-conc generic-form"
    local kinds="class concentration company similars oral-solid oral-liquid
        injection topical granules vaginal rectal ear eye"

    case $prev in
        --db-dir | --out)
            _filedir -d
            return
            ;;
        --drugs | --classes)
            _filedir csv
            return
            ;;
        --version)
            return
            ;;
    esac

    # The command is the first word that is neither an option nor the
    # value of --db-dir.
    local i command=""
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --db-dir) ((i++)) ;;
            -*) ;;
            *)
                command=${words[i]}
                break
                ;;
        esac
    done

    if [[ $cur == -* ]]; then
        local options="--db-dir --help"
        case $command in
            search) options+=" --first-letter --slots --json --details" ;;
            price-range | alternatives | class-drugs) options+=" --slots --json --details" ;;
            compare) options+=" --csv --json" ;;
            suggest) options+=" --field --limit --json" ;;
            import) options+=" --drugs --classes --out --version --sample" ;;
            export) options+=" --drugs --classes" ;;
            diff | changes | releases) options+=" --csv --json" ;;
            history) options+=" --date" ;;
            price-history) options+=" --name --release --csv --json" ;;
            install-db) options+=" --older" ;;
            "") options+=" --version" ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        return
    fi
    # Data folders: the release to install, the two releases to compare,
    # the release to record; the action of history first.
    case $command in
        install-db | diff)
            _filedir -d
            return
            ;;
        history)
            if [[ ${words[cword - 1]} == "$command" ]]; then
                COMPREPLY=($(compgen -W "add remove" -- "$cur"))
            elif [[ ${words[cword - 1]} == add ]]; then
                _filedir -d
            fi
            return
            ;;
    esac
    # The first argument after the command.
    if [[ ${words[cword - 1]} == "$command" ]]; then
        case $command in
            search) COMPREPLY=($(compgen -W "$boxes" -- "$cur")) ;;
            alternatives) COMPREPLY=($(compgen -W "$kinds" -- "$cur")) ;;
            help) COMPREPLY=($(compgen -W "$commands" -- "$cur")) ;;
        esac
    fi
} &&
    complete -F _qorvanta_cli qorvanta-cli
