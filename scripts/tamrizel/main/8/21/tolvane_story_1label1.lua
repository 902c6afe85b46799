local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('これから先、ずっと、私のそばにいてくださ\nいますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずっと、タムリゼルさんのそばにいます。');","KWA();","EEN('label2');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
