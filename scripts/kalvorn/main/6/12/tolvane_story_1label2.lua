local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t1.jpg","chara/qk_d_jinterbo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ジンターボ');","MES('$LASTNAMEさんだね。コラム、読ませてもらっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます……！');","KWA();","NAM('ジンターボ');","MES('さっそくだけど、午後の企画会議で、\n$LASTNAMEさんにも一本出してもらうよ。');","KWA();","EEN('label3');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
