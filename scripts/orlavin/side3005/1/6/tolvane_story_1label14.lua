local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……助かった。でも、明日からはもっと気\nをつけないと)');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんと目を見合わせて、私たち\nはそっと居間を抜け出した。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
