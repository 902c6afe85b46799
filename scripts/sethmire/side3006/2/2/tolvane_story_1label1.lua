local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_02c_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('行こうぜ、$FIRSTNAMEちゃん。……お返しは、\nみんなの前で渡すからな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……恥ずかしくないんですか？');","KWA();","NAM('セスマイア');","MES('おう。隠すようなもんじゃねえし。');","KWA();","EEN('label2');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
