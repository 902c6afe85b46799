local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$OWNER');","NAR('編集長は、静かにため息をついた。');","KWA();","NAM('ゼンブロート');","MES('中身は読んだわ。……悪くなかった。ちゃん\nと、あなたの言葉で書けていた。');","KWA();","NAM('ゼンブロート');","MES('だからこそ、わからないの。どうして、こん\nな悪ふざけをするのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('悪ふざけなんかじゃ……。');","KWA();","EEN('label6');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
