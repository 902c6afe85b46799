local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……なんだか、カルヴォルンさんらしいです\nね。');","KWA();","NAM('$OWNER');","NAR('つないだ手に、きゅっと力がこもった。');","KWA();","NAM('タムリゼル');","MES('階段が急です。私の手を、離さぬように。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(離したくない。この手を、ずっと)');","KWA();","EEN('label9');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
