local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('おかえりなさいませ、家主殿。遅うございま\nしたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('遅くなってすみません。タムリゼルさん、お\n一人ですか。');","KWA();","NAM('$OWNER');","NAR('居間の卓には、タムリゼルさんの覚え書きが\n広げられていた。');","KWA();","EEN('label5');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
