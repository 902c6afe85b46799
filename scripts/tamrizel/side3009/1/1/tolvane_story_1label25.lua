local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('嘘をおっしゃい。まつげが動いています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……暗いのに、見えるんですか？');","KWA();","NAM('$OWNER');","NAR('小さく笑う気配がして、大きな手が、布団の\n上からそっと私の肩をたたいた。');","KWA();","EEN('label26');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
