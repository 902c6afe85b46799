local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('映画より、君の横顔のほうが、どうしても気\nになってね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちゃんと映画を観てください。');","KWA();","NAM('オルラヴィン');","MES('観ていたよ。半分くらいはね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('半分……。');","KWA();","NAM('オルラヴィン');","MES('ここは、ケーキがとても評判のお店なんだ。\n好きなものを頼んで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、苺のショートケーキにします。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんが店員さんを呼んで、紅茶\nを二つ添えて注文してくれた。');","KWA();","EEN('label4');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
