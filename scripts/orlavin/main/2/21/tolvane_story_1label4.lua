local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今朝、$FIRSTNAMEの鞄から名刺が一枚落ちたん\nだ。そこに場所が書いてあった。');","KWA();","NAM('オルラヴィン');","MES('あとは道行く人にその紙を見せて、順に尋ね\nてきたんだよ。');","KWA();","NAM('オルラヴィン');","MES('この時代の人は親切だね。皆、丁寧に道を教\nえてくれた。');","KWA();","EEN('label5');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
