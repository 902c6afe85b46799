local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この目で見たものだと申し上げても、通らぬ\nのでしょうね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。四百年前から来た人に聞きました、な\nんて書けませんから。');","KWA();","NAM('タムリゼル');","MES('……もっともです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの思い出を、嘘みたいに扱\nわれた気がして悔しかった)');","KWA();","EEN('label5');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
