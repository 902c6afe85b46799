local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg","chara/qk_03ea_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_06_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさんをそこから引き離すなんて、僕\nにはできない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、私は……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんのいない世界なんて……。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
