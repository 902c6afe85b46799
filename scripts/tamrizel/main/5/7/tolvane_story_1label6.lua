local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(私、一人で戦ってたわけじゃなかったんだ)');","KWA();","NAM('$OWNER');","NAR('みんなに深く頭を下げてから、私は荷物を詰\nめた箱を抱えて、編集部を後にした。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
