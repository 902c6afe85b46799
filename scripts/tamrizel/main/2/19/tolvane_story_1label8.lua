local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('蓮司って……あの、ひょろっとした書庫の小\n僧か！？');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、榊さんの顔を穴があくほ\nど見つめている。');","KWA();","NAM('セスマイア');","MES('嘘だろ。あいつは、俺の肩にも届かねえチビ\nだったぞ。');","KWA();","NAM('セスマイア');","MES('なんで俺より年上みたいな顔してんだよ！');","KWA();","EEN('label9');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
