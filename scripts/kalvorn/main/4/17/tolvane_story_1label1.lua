local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、席が二つ空いたよ。座ろう。');","KWA();","NAM('榊');","MES('朝の電車は久しぶりだな。俺、普段はもう少\nし遅い時間だから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません。わざわざ付き合ってもらって。');","KWA();","EEN('label2');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
