local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_guard_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('警察官');","MES('こんばんは。こんな時間に、お一人でどちら\nへ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お巡りさんだ……！)');","KWA();","EEN('label10');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
