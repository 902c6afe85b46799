local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('もちろん。あんな話を聞いたら、放ってはお\nけないよ。');","KWA();","NAM('$OWNER');","NAR('榊さんは鞄を肩にかけながら、声をひそめて\nそう言った。');","KWA();","NAM('$OWNER');","NAR('編集部には、まだ何人かが残って仕事を続け\nている。');","KWA();","EEN('label3');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
