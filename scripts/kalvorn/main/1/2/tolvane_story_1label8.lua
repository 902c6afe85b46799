local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ、それよりこの本を見てよ。絵も字も、\n驚くほど細かいんだ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは床に広げた雑誌の山の中\nで、楽しそうにページをめくっていた。');","KWA();","EEN('label9');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
