local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん。');","KWA();","NAM('オルラヴィン');","MES('うん？\u3000書き終わったのかい？');","KWA();","NAM('オルラヴィン');","MES('その顔なら、きれいに書けたみたいだね。');","KWA();","NAM('オルラヴィン');","MES('何て書いたのかは、僕は見ないでおくよ。');","KWA();","EEN('label9');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
