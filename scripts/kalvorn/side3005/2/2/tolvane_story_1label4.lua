local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん！\u3000カルヴォルンが見てるな\nら、俺たちも見てていいよな？');","KWA();","NAM('セスマイア');","MES('なあ、いいだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ええっ……。');","KWA();","EEN('label5');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
