local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃんは、春になっても手が冷てえ\nんだな。指の先まで氷みてえだ。');","KWA();","NAM('$OWNER');","NAR('膝の上で重ねた私の手を、大きな手がすっぽ\nりと包み込む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんの手が、熱すぎるんです。');","KWA();","EEN('label6');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
