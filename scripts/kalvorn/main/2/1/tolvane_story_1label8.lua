local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何を隠れている。顔を見せよ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嫌です！\u3000とにかく出ていってください！');","KWA();","NAM('カルヴォルン');","MES('主に向かって出ていけとは。昨日の威勢は、\nまだ残っているようだな。');","KWA();","EEN('label9');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
