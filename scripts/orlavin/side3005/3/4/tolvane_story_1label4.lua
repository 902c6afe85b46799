local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('全然。僕は、案外鈍いのかもしれないね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('鈍いです。とっても。');","KWA();","NAM('オルラヴィン');","MES('ふふ。それは、困ったな。');","KWA();","EEN('label5');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
