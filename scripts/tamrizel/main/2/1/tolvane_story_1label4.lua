local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ふあ……今、何時……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(外、まだ薄暗い。目覚ましよりずいぶん早\nく起きちゃった)');","KWA();","NAM('$OWNER');","NAR('寝返りを打ったところで、部屋の隅にある人\n影に気がついた。');","KWA();","EEN('label5');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
