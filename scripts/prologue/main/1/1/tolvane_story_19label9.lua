local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お世辞を言っても、ごまかされたりしません\nからね。');","KWA();","NAM('オルラヴィン');","MES('手厳しいなあ。じゃあ、お詫びに片づけを手\n伝わせて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(悪気はないみたいだし、まあいいか……)');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
