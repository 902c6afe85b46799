local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('次の瞬間、$FIRSTNAMEが飛び起きた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、な、何してるんですか！\u3000オルラヴィン\nさん！');","KWA();","EEN('label15');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
