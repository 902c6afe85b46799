local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう、$FIRSTNAME。起こしちゃったかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……？\u3000こんなに朝早く、\nどうしたんですか？');","KWA();","EEN('label8');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
