local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t4.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('行ってらっしゃい、$FIRSTNAMEさん。うん、い\nい笑顔だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……行ってきます！');","KWA();","EEN('NULL');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
