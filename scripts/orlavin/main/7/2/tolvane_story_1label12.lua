local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('あの方は、こうおっしゃったよ。');","KWA();","NAM('榊');","MES('「家を立て直し、この国を守る。それが、彼\n女の生きる四百年後につながるのなら」');","KWA();","NAM('榊');","MES('務めだから帰るんじゃない。自分で選んで帰\nるんだ、とね。');","KWA();","NAM('榊');","MES('$LASTNAMEさん。あれは、もう迷わない人の顔\nだった。');","KWA();","EEN('label13');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
