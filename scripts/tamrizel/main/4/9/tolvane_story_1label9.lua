local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('驚いたかい、$FIRSTNAME？\u3000これが僕らの、内\n緒の野暮用さ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('全然知りませんでした……。');","KWA();","NAM('オルラヴィン');","MES('蓮司が、働き口を見つけてくれたんだ。');","KWA();","EEN('label10');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
