local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、次の券は何にいたしますか。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、冊子をこちらへ差し出し\nてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('次は、ええと……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まだ、何も考えてない)');","KWA();","EEN('label7');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
