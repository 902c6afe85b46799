local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは私の手を取ると、そのま\nま歩き出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手、また握られちゃった)');","KWA();","NAM('$OWNER');","NAR('振り返ると、カルヴォルンさんとセスマイア\nさんが呆れ顔で見送っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……温かい。少しだけ、勇気が出る)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
