local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('げっ、もう来たのか！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、お願いですから黙ってて\nください……！');","KWA();","NAM('$OWNER');","NAR('私たちの頼みもむなしく、オルラヴィンさん\nはにこにこと手を振った。');","KWA();","NAM('セスマイア');","MES('おい、待て！\u3000手を振るな！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだ、完全に面白がってる……)');","KWA();","EEN('label18');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
