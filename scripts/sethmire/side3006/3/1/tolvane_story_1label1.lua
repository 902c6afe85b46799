local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('着いた着いた！\u3000ただいま、我が家！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、今日はいっぱい歩きましたね。');","KWA();","NAM('$OWNER');","NAR('玄関の明かりの向こうから、にぎやかな声が\n聞こえてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、居間に集まってるんだ)');","KWA();","EEN('label2');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
