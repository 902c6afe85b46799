local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('おはよう、$LASTNAMEさん。……セスマイアと\nは、話せたかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ゆうべ、ちゃんと仲直りしました。');","KWA();","NAM('榊');","MES('そうか。よかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんのおかげです。');","KWA();","NAM('榊');","MES('今夜は、台風だね。……早めに帰ったほうが\nいい。');","KWA();","EEN('label7');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
