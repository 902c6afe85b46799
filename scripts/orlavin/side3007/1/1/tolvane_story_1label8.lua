local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君の寝顔を、ほんの少しだけ。……三十分く\nらいかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('三十分も！？');","KWA();","NAM('$OWNER');","NAR('思わず布団を頭までかぶった私の上で、楽し\nそうな笑い声が弾んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんな顔を、ずっと見られていたなんて。\n恥ずかしすぎる！)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
