local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('片づけは済んだな。ならば、これをお前に渡\nしておく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ……いつもの扇子じゃないですか。');","KWA();","NAM('カルヴォルン');","MES('この世へ来てからも、ずっと俺が腰に差して\nおったものだ。');","KWA();","EEN('label9');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
