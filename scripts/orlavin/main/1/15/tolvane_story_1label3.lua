local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どうしたの？\u3000もしかして、食欲がないのか\nな。');","KWA();","NAM('オルラヴィン');","MES('それとも……僕の料理は、お気に召さない？');","KWA();","NAM('$OWNER');","NAR('しょんぼりと眉を下げる姿に、思わず胸がち\nくりと痛んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(悪気はないんだよね。ちゃんと教えてあげ\nなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違うんです。これは冷凍食品といって、温め\nてから食べるものなんです。');","KWA();","EEN('label4');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
