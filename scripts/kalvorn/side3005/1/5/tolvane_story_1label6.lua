local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('一時間後。調理台には、いびつな形のチョコ\nレートがいくつも並んでいた。');","KWA();","NAM('$OWNER');","NAR('表面は白くまだらになり、ひとつ齧ると、ざ\nらりとした舌触りが残る。');","KWA();","NAM('カルヴォルン');","MES('何だ、その黒い塊は。');","KWA();","EEN('label7');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
