local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t4.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f10_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('行き交う車の向こうで、セスマイアさんが、\n足を止めてこちらを振り向いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください！\u3000今、そっちへ行きますか\nら！');","KWA();","NAM('セスマイア');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('雨に濡れた前髪の下で、その目が、何かをこ\nらえるように細められた。');","KWA();","NAM('$OWNER');","NAR('歩行者用の信号は、まだ赤のままだった。');","KWA();","EEN('label3');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
