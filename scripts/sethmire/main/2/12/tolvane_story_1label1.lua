local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('むう。この黒い箱め、また黙りおった。');","KWA();","NAM('カルヴォルン');","MES('朝はあれほどにぎやかに喋っておったではな\nいか。どこを押せば目を覚ます。');","KWA();","EEN('label2');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
