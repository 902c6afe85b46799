local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEの想いに、僕も何かお返しがしたい\nんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、あの日のことを……)');","KWA();","NAM('オルラヴィン');","MES('物を贈るだけじゃ、とても釣り合わない気が\nしてね。');","KWA();","NAM('オルラヴィン');","MES('だから、一日だけ、僕に付き合ってくれない\nかな。');","KWA();","EEN('label4');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
