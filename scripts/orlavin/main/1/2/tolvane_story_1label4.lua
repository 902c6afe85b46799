local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('その優しさに、心からの感謝を。');","KWA();","NAM('$OWNER');","NAR('そう言ってオルラヴィンさんは私の手を取る\nと、その甲にそっと唇を寄せた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃっ……！？');","KWA();","EEN('label5');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
