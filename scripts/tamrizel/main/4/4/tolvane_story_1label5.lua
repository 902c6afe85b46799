local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お役に立てたのなら、何よりです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。本当に助かります。');","KWA();","NAM('タムリゼル');","MES('礼には及びません。それより、早く支度をな\nさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、そうでした！\u3000今日は早めに行かない\nと。');","KWA();","EEN('label6');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
