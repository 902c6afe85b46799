local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どこから話そうかな。');","KWA();","NAM('$OWNER');","NAR('温かな手が、布団の上で私の手を探り当てる\nと、そっと握った。');","KWA();","NAM('オルラヴィン');","MES('……そうだな。名前の話から始めようか。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
