local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME。目を閉じて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……えっ？');","KWA();","NAM('$OWNER');","NAR('吐息が触れるほど、あの人の顔が近づく。');","KWA();","NAM('オルラヴィン');","MES('今度は、おでこじゃないよ。');","KWA();","EEN('label11');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
