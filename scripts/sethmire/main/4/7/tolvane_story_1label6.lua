local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、顔に書いてあるよ。');","KWA();","NAM('オルラヴィン');","MES('君はこの家で、いつも僕らの帰りを待ってい\nてくれる。');","KWA();","NAM('オルラヴィン');","MES('でも、待つ側だって、疲れるものだよね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(全部、見透かされてる……)');","KWA();","EEN('label7');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
