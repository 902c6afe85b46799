local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","BLK('0','0','0');","NAM('馬');","MES('ヒヒーン！');","KWA();","NAM('$OWNER');","NAR('その時、馬が高くいななき、前脚を跳ね上げ\nてタムリゼルさんの前に立ちはだかった。');","KWA();","NAM('$OWNER');","NAR('蹄が、芝を激しく踏み鳴らす。');","KWA();","EEN('label3');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
