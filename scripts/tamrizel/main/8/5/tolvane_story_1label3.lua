local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿。しばし、庭へお付き合いいただ\nけませぬか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('庭、ですか？');","KWA();","NAM('タムリゼル');","MES('今宵は、月がきれいですので。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんから誘ってくれるなんて、\n珍しい)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
