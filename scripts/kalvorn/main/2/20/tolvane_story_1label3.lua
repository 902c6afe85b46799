local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('柊カルヴォルン');","MES('……その名で俺を呼ぶのは、城の者だけだ。\nやはり、本物の軍師殿か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひいらぎ……？\u3000それが、カルヴォルンさん\nの名字なんですか。');","KWA();","NAM('柊カルヴォルン');","MES('貴様が姿を消したあの日から、よもや再び会\nえるとは思わなんだ。');","KWA();","EEN('label4');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
