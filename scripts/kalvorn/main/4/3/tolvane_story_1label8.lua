local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('……この女、ずいぶんと痩せておるな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？');","KWA();","NAM('カルヴォルン');","MES('顔色も冴えぬ。城の女であれば、まず飯を食\nわせてやるところだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('モデルさんは、そういうものなんです！\u3000服\nをきれいに見せるお仕事で……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見るところ、そこなんだ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あの、カルヴォルンさん。服のほうは、\nどう思いますか？');","KWA();","EEN('NULL');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
