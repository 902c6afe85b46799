local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二月十四日、バレンタインデー。');","KWA();","NAM('$OWNER');","NAR('目覚ましが鳴るより早く、私はベッドの中で\n目を覚ました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いよいよ今日だ。……ちゃんと渡せるかな)');","KWA();","NAM('$OWNER');","NAR('枕元に飾った赤い薔薇を見つめてから、私は\n台所へ向かった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
