local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEと二人で作ったんだ。桃色のが少し\nいびつなのは、君が丸めた証だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わざわざ言わなくてもいいのに……)');","KWA();","NAM('$OWNER');","NAR('みんなの視線が、いっせいに私の丸めた団子\nへ集まった。');","KWA();","NAM('オルラヴィン');","MES('僕は、この形がいちばん好きなんだけどね。');","KWA();","EEN('label8');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
