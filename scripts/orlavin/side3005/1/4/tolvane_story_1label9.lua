local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('床が水浸しだね。すぐに拭くよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も手伝います。雑巾とタオルを持ってきま\nすね。');","KWA();","NAM('$OWNER');","NAR('二人で床にしゃがみ込んで、こぼれたお湯を\n拭き取った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんでも、失敗することがある\nんですね。');","KWA();","EEN('NULL');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
