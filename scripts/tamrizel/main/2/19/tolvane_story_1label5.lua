local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……いや、待てよ。その喋り方、どっかで聞\nいたような。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、何か思い出したみたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、榊さん？\u3000セスマイアさんと知り合い\nなんですか？');","KWA();","EEN('label6');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
