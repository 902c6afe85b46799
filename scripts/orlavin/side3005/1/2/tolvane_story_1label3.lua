local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも嬉しいな。$FIRSTNAMEと一緒だと、土も温\nかく感じるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……実は、相談したいことがあって。');","KWA();","NAM('オルラヴィン');","MES('僕に？\u3000何でも言ってごらん。');","KWA();","EEN('label4');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
