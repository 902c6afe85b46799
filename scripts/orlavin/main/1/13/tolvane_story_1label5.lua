local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん、約束する。君の許しなしに、もう勝手\nに土は掘らないよ。');","KWA();","NAM('オルラヴィン');","MES('その代わり……この畑、このまま使わせても\nらえるかな？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ちゃんと最後まで世話をするなら、いい\nですよ。');","KWA();","EEN('label6');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
