local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_d_bushi_lg_l.png","chara/qk_d_bushi_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('足軽');","MES('おい、見ろ。女がおるぞ。');","KWA();","NAM('足軽');","MES('妙な身なりだな。敵方の間者か。');","KWA();","NAM('$OWNER');","NAR('刀を手にした二人の兵が、こちらを見下ろし\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……言葉はわかるのに、話が通\nじそうにない)');","KWA();","NAM('足軽');","MES('名を申せ。どこの者だ。');","KWA();","NAM('$OWNER');","NAR('雨に濡れた刃が、鈍く光った。');","KWA();","NAM('足軽');","MES('答えぬか。ならば、引っ立てるまでよ。');","KWA();","EEN('label6');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
