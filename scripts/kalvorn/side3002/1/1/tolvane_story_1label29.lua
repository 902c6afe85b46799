local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('い、いったぁ……！\u3000起きました！\u3000起きま\nしたから！');","KWA();","NAM('カルヴォルン');","MES('……石頭め。');","KWA();","NAM('カルヴォルン');","MES('(槍で突かれたほうが、まだましやもしれぬ)');","KWA();","EEN('label30');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
