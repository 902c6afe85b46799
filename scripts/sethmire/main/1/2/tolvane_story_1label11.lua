local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_l.png","chara/qk_01_f1_lg_l.png","chara/qk_03e_lg_r.png","chara/qk_03_f8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('頭なら使っているよ。戻る手立ても、この家\nのかわいい家主さんのことも、ね。');","KWA();","NAM('オルラヴィン');","MES('君こそ、さっきから$FIRSTNAMEを目で追ってば\nかりじゃないか。');","KWA();","NAM('カルヴォルン');","MES('……戯言を。誰が目で追っているものか。');","KWA();","EEN('label12');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
