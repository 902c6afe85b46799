local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('どうして？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('自分の企画で認めてもらわないと、編集長の\n言うとおりになってしまいますから。');","KWA();","NAM('榊');","MES('……わかった。君は、強くなったね。でも、\n本当に困ったら言うんだよ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
