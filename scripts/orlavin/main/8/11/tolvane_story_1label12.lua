local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('(ああ、きっとな。誰よりも愛されているよ)');","KWA();","NAM('$OWNER');","NAR('俺は、空を見上げた。');","KWA();","NAM('$OWNER');","NAR('台風一過の空は、突き抜けるように青く澄ん\nでいた。');","KWA();","EEN('label13');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
