local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(だめ、こんなところで寝ちゃ……)');","KWA();","NAM('$OWNER');","NAR('ドライヤーの低い音と、髪をすく指の感触が\n少しずつ遠のいていく。');","KWA();","NAM('$OWNER');","NAR('ゆうべから張りつめていたものが、ゆっくり\nとほどけていくようだった。');","KWA();","NAM('$OWNER');","NAR('いつしか、私はすっかり目を閉じていた。');","KWA();","EEN('label6');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
