local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_l.png","chara/qk_d_man_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('男性社員');","MES('うわ、来たぞ……。');","KWA();","NAM('女性社員');","MES('$LASTNAMEさん、しっかりね。');","KWA();","NAM('$OWNER');","NAR('先輩たちの気の毒そうな視線を背中に感じな\nがら、私は編集長のあとについていった。');","KWA();","EEN('label2');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
