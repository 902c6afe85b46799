local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('わかったのは、言い伝えのとおりのことだけ\nです。');","KWA();","NAM('榊');","MES('あの夜、城は炎に包まれて、一夜にして落ち\nたと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('四年かけても、それだけ……。');","KWA();","EEN('label6');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
