local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","SWA('1');","NAM('ゼンブロート');","MES('おはよう。何なの、その英語は。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('へ、編集長……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長が、編集長の席にいる)');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん、ぼんやりしないで。企画の期\n限は今日までよ。');","KWA();","NAM('ゼンブロート');","MES('まさか、忘れていたなんて言わないでしょう\nね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……私のこと、わかりますか。');","KWA();","EEN('label4');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
