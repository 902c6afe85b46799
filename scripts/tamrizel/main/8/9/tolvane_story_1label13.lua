local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_sup.png","chara/qk_04_f19c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お待ちください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん！？');","KWA();","NAM('タムリゼル');","MES('この方は、お渡しできませぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……手、痛いです……。');","KWA();","EEN('label14');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
