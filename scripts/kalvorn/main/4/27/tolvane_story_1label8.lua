local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('大丈夫。君が悪くないってことは、俺がちゃ\nんと伝える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんのことも、本当にすみませ\nん。');","KWA();","EEN('label9');"] ]]
function story_1100040027()
	setupResource(a)
	startScript(b)
end
story_1100040027()
