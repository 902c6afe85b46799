local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('行ってらっしゃいませ。私も後片づけを終え\nて、追って参ります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行ってきます！');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
