local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('川沿いの道を離れて、私は商店街へ続く通り\nを走った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、どこにいるの……？)');","KWA();","NAM('$OWNER');","NAR('シャッターの下りた店先で、看板が風にあお\nられて、がたがたと鳴っている。');","KWA();","NAM('$OWNER');","NAR('放り出してきた傘のことなど、もう思い出し\nもしなかった。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
