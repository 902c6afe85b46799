local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……いえ、今のは、言葉の綾です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、毎朝は無理ですけど、また作ります。');","KWA();","NAM('$OWNER');","NAR('黙々と箸を進めるタムリゼルさんの耳が、ほ\nんのりと赤い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ケチャップ、口の端についてますよ。');","KWA();","EEN('label15');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
