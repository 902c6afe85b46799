local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、おはよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お怪我は大丈夫なんですか？\u3000入院されてい\nたって、セスマイアさんから……。');","KWA();","NAM('榊');","MES('大げさだよ。階段で足を踏み外しただけさ。');","KWA();","EEN('label11');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
