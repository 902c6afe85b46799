local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t3.jpg","chara/qk_d_jinterbo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ジンターボ');","MES('$LASTNAMEさん、ちょっといいかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい！');","KWA();","NAM('ジンターボ');","MES('金曜に、ブランドの広報さんとの打ち合わせ\nが入ったんだ。');","KWA();","NAM('ジンターボ');","MES('$LASTNAMEさんに、一人で行ってもらうよ。');","KWA();","NAM('ジンターボ');","MES('企画を出した本人と、先方も直接話したいは\nずだ。');","KWA();","EEN('label3');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
