local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('洗濯物を取り込むときに、ここからの夕焼け\nに気づいたんだ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは手すりに手をかけて、遠\nくを見つめている。');","KWA();","NAM('$OWNER');","NAR('穏やかなその横顔が、暮れ方の光に照らされ\nていた。');","KWA();","EEN('label6');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
