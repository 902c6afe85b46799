local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('(せめて、風邪をひかねえようにしてやるか)');","KWA();","NAM('$OWNER');","NAR('寝台の上の毛布を取って、$FIRSTNAMEちゃんの\n肩にそっと掛けた。');","KWA();","NAM('セスマイア');","MES('……おやすみ、$FIRSTNAMEちゃん。');","KWA();","EEN('label10');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
