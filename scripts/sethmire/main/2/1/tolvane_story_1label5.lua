local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('お、起きたか。おはよう、$FIRSTNAMEちゃん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……？\u3000今、何時ですか……');","KWA();","EEN('label6');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
