local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s004_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('日が暮れるのが、だいぶ遅くなってきたね。\n春は、ちゃんと近づいているみたいだ。');","KWA();","NAM('オルラヴィン');","MES('城にいた頃は、季節の移ろいなんて気にした\nこともなかったのに。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEと暮らすようになってから、毎日が\n違って見えるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私もです。');","KWA();","EEN('label3');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
