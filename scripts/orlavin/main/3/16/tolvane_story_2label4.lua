local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t1.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('振り返ると、オルラヴィンさんはまだ改札の\n向こうに立っていた。');","KWA();","NAM('オルラヴィン');","MES('行ってらっしゃい、$FIRSTNAMEさん！');","KWA();","NAM('$OWNER');","NAR('大きく手を振る姿に、周りの人たちが何事か\nと目を向けていく。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
