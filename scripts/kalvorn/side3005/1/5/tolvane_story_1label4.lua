local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('それ、カルヴォルンへの菓子だろ？\u3000なあ、\nちょっとだけ味見させてくれよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、だめです！\u3000まだ途中なんですから！');","KWA();","NAM('セスマイア');","MES('固えこと言うなって。ほんのひと舐めでいい\nからさ。');","KWA();","NAM('セスマイア');","MES('カルヴォルンには内緒にしといてやるよ。');","KWA();","EEN('label5');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
