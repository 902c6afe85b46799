local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('残りも流しちまおう。$FIRSTNAMEちゃん、そっ\nちを持ってくれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、もちろん。');","KWA();","NAM('セスマイア');","MES('今度は、ゆっくり傾けるからな。');","KWA();","NAM('$OWNER');","NAR('二人で少しずつ、型にチョコを流し込んでい\nく。');","KWA();","NAM('$OWNER');","NAR('台所の窓の外は、すっかり夜になっていた。');","KWA();","EEN('NULL');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
