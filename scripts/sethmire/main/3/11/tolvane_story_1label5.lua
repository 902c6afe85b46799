local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、心配してくれるんだね。嬉しいな。');","KWA();","NAM('オルラヴィン');","MES('でも大丈夫。いざとなれば、身を守るすべく\nらいは心得ているよ。');","KWA();","NAM('オルラヴィン');","MES('それに早く$FIRSTNAMEの顔が見たかったんだ。\n少しの冒険は許してほしいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……。');","KWA();","EEN('label6');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
