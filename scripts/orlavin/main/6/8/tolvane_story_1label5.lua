local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ああ、俺も気づいた。');","KWA();","NAM('榊');","MES('朝起きたら、テレビが日本語をしゃべってい\nたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それって、オルラヴィンさんが……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰ることに決めたから、なんですよね。');","KWA();","EEN('label6');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
