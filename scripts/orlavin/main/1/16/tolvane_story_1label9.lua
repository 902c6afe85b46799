local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕が供をしよう。君を守るのも、世話になっ\nている者の務めだからね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはそう言って、さっさと玄\n関の戸に手をかけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気持ちは嬉しいけど……あんなに目立つ人\nと夜のコンビニなんて)');","KWA();","EEN('label10');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
