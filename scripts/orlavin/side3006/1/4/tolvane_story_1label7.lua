local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今日の$FIRSTNAMEは、僕が独り占めだからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(またそういうことを、さらっと言う)');","KWA();","NAM('オルラヴィン');","MES('楽しみにしていて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label8');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
