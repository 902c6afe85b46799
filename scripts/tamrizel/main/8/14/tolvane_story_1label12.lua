local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、仰せのとおりに。少し、お話がござい\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。');","KWA();","EEN('label13');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
